#include "model/parameters/FFValueArray.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/TranslatedError.h"

namespace {

struct Entry
{
    uint32_t index;
    std::vector<uint8_t> bytes;
};

uint32_t ElementSize(const IVirtualMemory& memory, ParameterId elementId)
{
    return GuardRethrow([&] { return memory.GetPrimitiveParameter(elementId).GetValueSize(); });
}

// Takes what stands before the separator, and the separator, off the front of the text.
std::wstring_view TakeUpTo(std::wstring_view& text, wchar_t separator)
{
    const size_t end = text.find(separator);
    if (end == std::wstring_view::npos)
        throw std::runtime_error(kInputFormatIsNotValid);
    const std::wstring_view piece = text.substr(0, end);
    text.remove_prefix(end + 1);
    return piece;
}

std::vector<Entry> ParseEntries(std::wstring_view text, uint32_t elementCount, uint32_t elementSize)
{
    std::vector<Entry> entries;
    for (int32_t count = CConversions::to_int32(TakeUpTo(text, L';')); count > 0; --count) {
        std::wstring_view entry = TakeUpTo(text, L';');
        const uint32_t index = CConversions::to_uint32(TakeUpTo(entry, L':'));
        entries.push_back({index, CConversions::to_byte_array(entry)});
        if (index >= elementCount || entries.back().bytes.size() != elementSize)
            throw std::runtime_error(kValueIsOutOfRange);
    }
    return entries;
}

} // namespace

CFFValueArrayValueWrapper::CFFValueArrayValueWrapper(IVirtualMemory& memory, ParameterId id, uint32_t elementSize,
                                                     uint32_t elementCount)
    : CValueWrapper(memory, id, EValueType::EFFValueArray, elementSize * elementCount), m_elementSize(elementSize)
{}

std::wstring CFFValueArrayValueWrapper::GetValueText() const
{
    return CConversions::to_hex_string(GetCurrentBytes());
}

std::vector<uint8_t> CFFValueArrayValueWrapper::GetElementData(uint32_t index) const
{
    return ReadBytes(index * m_elementSize, m_elementSize);
}

void CFFValueArrayValueWrapper::SetElementData(uint32_t index, std::span<const uint8_t> bytes)
{
    if (bytes.size() < m_elementSize)
        throw std::runtime_error("Too few bytes for the element");
    WriteBytes(index * m_elementSize, bytes.first(m_elementSize));
}

CFFValueArray::CFFValueArray(IVirtualMemory& memory, CSharedText name, ParameterId id, ParameterId elementId,
                             uint32_t elementCount)
    : CPrimitiveParameter(memory, name, id, EValueType::EFFValueArray),
      m_value(memory, id, ElementSize(memory, elementId), elementCount), m_elementId(elementId),
      m_descriptions(elementCount)
{}

void CFFValueArray::CheckIndex(uint32_t index) const
{
    if (index >= GetElementCount())
        throw TranslatedError(L"INVALID_INDEX");
}

std::vector<uint8_t> CFFValueArray::GetElementValue(uint32_t index) const
{
    CheckIndex(index);
    return m_value.GetElementData(index);
}

std::wstring CFFValueArray::GetElementDescription(uint32_t index) const
{
    CheckIndex(index);
    const std::scoped_lock hold(GetMemory().GetLock());
    return m_descriptions[index];
}

void CFFValueArray::SetElement(uint32_t index, std::span<const uint8_t> bytes, std::wstring description)
{
    CheckIndex(index);
    const std::scoped_lock hold(GetMemory().GetLock());
    m_value.SetElementData(index, bytes);
    m_descriptions[index] = std::move(description);
}

InputResult CFFValueArray::SetFromEngineeringValue(std::wstring_view text)
{
    std::vector<Entry> entries;
    if (GuardKeep([&] { entries = ParseEntries(text, GetElementCount(), GetElementSize()); }).HasError())
        return InputResult::Refused(L"Invalid value string!");

    const std::scoped_lock hold(GetMemory().GetLock());
    for (const Entry& entry : entries)
        m_value.SetElementData(entry.index, entry.bytes);
    return InputResult::Accepted();
}
