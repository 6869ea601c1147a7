#include "model/methods/Operations.h"

#include "base/errors/Guard.h"
#include "model/methods/MethodEnvironment.h"
#include "model/parameters/CommonServices.h"

COperations::COperations(CMethodEnvironment& environment)
    : m_services(environment.services), m_store(environment.services)
{
    environment.methodStore = &m_store;
}

bool COperations::ExecuteMethod(uint32_t id, std::wstring_view uiKey)
{
    if (IMethod* method = BeginRun(id, uiKey.empty())) {
        GuardLog([&] { method->Execute({}, uiKey, nullptr); });
        EndRun();
    }
    return true;
}

// Null when there is nothing for this call to run.
IMethod* COperations::BeginRun(uint32_t id, bool isAction)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_running)
        return m_running = m_store.GetMethod(id);

    if (isAction) {
        m_services.GetLogger().LogWarning(L"Possible endless recursion in Method Layer. The Method is not executed!",
                                          L"There is a method call while another method is running. This is probably "
                                          L"an Action which is calling another action");
    } else {
        m_services.GetLogger().LogError(
            L"Possible Corruption in Method Layer.",
            L"There is a method call while another method is running. The Method is not executed!");
    }
    return nullptr;
}

// Under the same lock as CancelMethod, so that no cancel can slip through to the method's next run.
void COperations::EndRun()
{
    const std::scoped_lock lock(m_mutex);
    m_running->DiscardCancel();
    m_running = nullptr;
}

bool COperations::ExecuteMethodByName(std::wstring_view name, std::wstring_view uiKey)
{
    return ExecuteMethod(m_services.GetLookupService().GetIDForName(name), uiKey);
}

bool COperations::CancelMethod()
{
    const std::scoped_lock lock(m_mutex);
    if (m_running)
        m_running->Cancel();
    else
        m_services.GetLogger().LogWarning(L"Corruption in Method Layer",
                                          L"There is a cancel but no method is running.");
    return m_running != nullptr;
}

bool COperations::SetResponse(std::wstring_view answer)
{
    IMethod* method = GetRunningMethod();
    if (method)
        method->SetResponse(answer);
    else
        m_services.GetLogger().LogError(L"There was a response for a method which is not running", answer);
    return method != nullptr;
}

bool COperations::CanCancelImmediately() const
{
    const IMethod* method = GetRunningMethod();
    return !method || !method->HasAbortMethods();
}

IMethod* COperations::GetMethodByName(std::wstring_view name) const
{
    return GetMethod(m_services.GetLookupService().GetIDForName(name));
}

IMethod* COperations::GetRunningMethod() const
{
    const std::scoped_lock lock(m_mutex);
    return m_running;
}
