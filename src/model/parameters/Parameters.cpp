#include "model/parameters/Parameters.h"

#include "model/parameters/TranslatedError.h"

namespace {

constexpr wchar_t kUnknownMemoryKey[] = L"UNKNOWN_VIRTUAL_MEMORY";

} // namespace

bool CParameters::AddMemory(IVirtualMemory& memory, EMemoryId id)
{
    if (!m_memories.emplace(id, &memory).second)
        return false;
    memory.SetParameterSet(this);
    memory.SetMemoryId(id);
    return true;
}

IVirtualMemory& CParameters::GetMemory(EMemoryId id) const
{
    const auto entry = m_memories.find(id);
    if (entry == m_memories.end())
        throw TranslatedError(kUnknownMemoryKey);
    return *entry->second;
}

void CParameters::SelectMemory(EMemoryId id)
{
    m_current = &GetMemory(id);
}

void CParameters::SelectMemoryLike(const IVirtualMemory& memory)
{
    SelectMemory(FindByName(memory.GetMemoryName()));
}

IVirtualMemory& CParameters::GetCurrentMemory() const
{
    IVirtualMemory* current = m_current;
    if (!current)
        throw TranslatedError(kUnknownMemoryKey);
    return *current;
}

EMemoryId CParameters::GetCurrentMemoryId() const
{
    return FindByName(GetCurrentMemory().GetMemoryName());
}

bool CParameters::HasCommittedChangesOf(EMemoryId id) const
{
    return GetMemory(id).GetBufferAdministration().HasCommittedChanges();
}

EMemoryId CParameters::FindByName(const std::wstring& name) const
{
    for (const auto& [id, memory] : m_memories) {
        if (memory->GetMemoryName() == name)
            return id;
    }
    throw TranslatedError(kUnknownMemoryKey);
}
