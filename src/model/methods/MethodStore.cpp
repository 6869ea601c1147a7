#include "model/methods/MethodStore.h"

#include "base/text/Format.h"
#include "model/parameters/CommonServices.h"

void CMethodStore::AddMethod(uint32_t id, std::unique_ptr<IMethod> method)
{
    m_services.GetLookupService().AddName(id, method->GetName());
    if (!m_methods.insert_or_assign(id, std::move(method)).second) {
        m_services.GetLogger().LogError(
            L"Access violation!", Format(L"There is already a method with id %d ! The old one was overwritten.", id));
    }
}

IMethod* CMethodStore::GetMethod(uint32_t id) const
{
    if (const auto found = m_methods.find(id); found != m_methods.end())
        return found->second.get();
    m_services.GetLogger().LogError(L"Access violation!", Format(L"Method with id %d does not exist", id));
    return nullptr;
}
