#include "model/methods/MethodBase.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "dtm/lifecycle/IUIManager.h"
#include "model/methods/BuiltInLibraryBase.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/MethodExceptions.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"

#include <utility>

CMethodBase::CMethodBase(CMethodEnvironment& environment, uint32_t id, std::wstring_view name,
                         std::wstring_view labelKey, std::wstring_view helpKey, bool useWorkingCopy)
    : m_environment(environment), m_id(id), m_name(name), m_label(labelKey), m_help(helpKey),
      m_useWorkingCopy(useWorkingCopy)
{}

std::wstring CMethodBase::Execute(std::wstring_view argument, std::wstring_view uiKey, IMethod* caller)
{
    m_caller = caller;
    m_uiKey = caller ? caller->GetUIKey() : uiKey;

    std::wstring result;
    EEnd end = EEnd::Abnormal;
    // Whatever goes wrong, the user interface must hear of the end.
    GuardLog([&] { end = Run(argument, result); });
    EndRun();

    if (end == EEnd::EndOfAbortList)
        throw std::runtime_error("Abort method list processing is terminated by method_abort() builtin.");
    if (!caller && !m_uiKey.empty())
        m_environment.uiManager.NotifyControl(m_uiKey, ENotification::MethodFinished);
    return result;
}

CMethodBase::EEnd CMethodBase::Run(std::wstring_view argument, std::wstring& result)
{
    const bool abortRun = std::exchange(m_abortRun, false);
    SetUpMemories();
    const CBinaryBuffer startValues = GetWorkingMemory().GetBufferAdministration().GetData();
    m_library->SetRun({m_uiKey, &GetWorkingMemory(), m_modelMemory, m_localVariables.get(), &startValues});

    const EEnd end = RunBody(argument, abortRun, result);
    if (end == EEnd::Normal)
        m_library->OnMethodFinished();
    else if (end == EEnd::Abnormal)
        RunAbortMethods();
    return end;
}

CMethodBase::EEnd CMethodBase::RunBody(std::wstring_view argument, bool abortRun, std::wstring& result)
{
    try {
        if (m_showStartScreen && !m_uiKey.empty() && !abortRun)
            ShowStartScreen();
        result = ExecuteBody(argument, m_caller);
        return EEnd::Normal;
    } catch (const CBuiltInAbortException& abort) {
        return abortRun && abort.code == EBuiltInAbort::MethodAbort ? EEnd::EndOfAbortList : EEnd::Abnormal;
    } catch (...) {
        return EEnd::Abnormal;
    }
}

// The working copy goes too: it is as large as the device's whole memory, and the next run makes its own.
void CMethodBase::EndRun()
{
    m_library->SetRun({});
    m_library->DiscardCancel();
    m_localVariables.reset();
    m_workingCopy.reset();
    m_abortMethods.clear();
    m_hasAbortMethods = false;
    m_runningAbortMethod = nullptr;
}

void CMethodBase::SetUpMemories()
{
    const IParameters& parameters = m_environment.parameters;
    m_modelMemory = m_memoryChoice ? &parameters.GetMemory(*m_memoryChoice) : &parameters.GetCurrentMemory();
    if (m_useWorkingCopy)
        m_workingCopy = CreateWorkingMemory();
    m_localVariables = std::make_unique<CMethodVariableVM>(m_environment.services);
}

std::unique_ptr<CVirtualMemory> CMethodBase::CreateWorkingMemory() const
{
    auto copy = std::make_unique<CVirtualMemory>(nullptr, &m_environment.services, L"WorkingVM",
                                                 m_modelMemory->IsOnlineMemory());
    m_environment.createParameters(*copy);
    copy->SetData(m_modelMemory->GetBufferAdministration().GetData());
    copy->RunAllAttachedActions();
    copy->AddUIControl(m_uiKey);
    copy->SetUIManager(&m_environment.uiManager);
    return copy;
}

void CMethodBase::ShowStartScreen()
{
    m_library->Acknowledge(TranslateText(m_help.empty() ? L"METHOD_START_NO_HELP_AVAILABLE" : m_help) + L"\n\n" +
                           TranslateText(L"METHOD_START_SCREEN_NOTE"));
}

bool CMethodBase::AddAbortMethod(IMethod& method)
{
    if (m_abortMethods.size() == kMaxAbortMethods)
        return false;
    m_abortMethods.push_back(&method);
    m_hasAbortMethods = true;
    return true;
}

void CMethodBase::RunAbortMethods()
{
    const CBaseException error = GuardKeep([&] {
        // A copy: an abort method may change its caller's list.
        for (IMethod* method : std::vector(m_abortMethods)) {
            m_runningAbortMethod = method;
            method->SetAbortRun(true);
            method->Execute({}, {}, this);
        }
    });
    if (error.HasError()) {
        m_environment.services.GetLogger().LogError(L"There is an exception while processing abort method list.",
                                                    error.GetMessage());
    }
}

void CMethodBase::Cancel()
{
    m_library->Cancel();
}

void CMethodBase::DiscardCancel()
{
    m_library->DiscardCancel();
}

void CMethodBase::SetResponse(std::wstring_view answer)
{
    if (IMethod* abortMethod = m_runningAbortMethod)
        abortMethod->SetResponse(answer);
    else
        m_library->SetResponse(answer);
}

void CMethodBase::SetLabel(std::wstring_view key)
{
    m_label = key;
    m_library->SetTitleKey(key);
}

void CMethodBase::SetInfoText(std::wstring_view text)
{
    m_infoText = text;
    m_hasInfoText = true;
}
