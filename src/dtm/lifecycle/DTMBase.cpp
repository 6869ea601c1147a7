// The life of the DTM, and the entry points of IDtm that lead through it.
#include "dtm/lifecycle/DTMBase.h"

#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/xml/XmlLoader.h"
#include "dtm/documents/FdtVersionExtender.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kThreadEndWait = 2s;

} // namespace

CDTMBase::~CDTMBase()
{
    Log(ELogLevel::LibraryTrace, {}, {});
}

bool CDTMBase::InitializeWithDecoupler()
{
    GuardLog([&] {
        m_decoupler.Create(weak_from_this());
        Callback_ConfigureLogging();
        m_impl.Initialize();

        std::wstring language = GetLanguageSupport().GetLcid();
        if (language.empty())
            language = kDefaultLanguage;
        Callback_SetLanguage(language);
        m_impl.GetStatus().SetLanguage(language);
    });
    Log(ELogLevel::LibraryTrace, Callback_GetTag(), {});
    return m_impl.IsActive();
}

void CDTMBase::FinalRelease() noexcept
{
    GuardLog([&] {
        m_impl.GetUIManager().Shutdown();
        m_impl.GetInterfaceAccess().SetContainer(nullptr);
        // The frame may be releasing us from inside a call that one of our threads is making. That thread cannot end
        // before this returns, so the wait is bounded and the rest is left to the message loop.
        if (!PumpUntil([this] { return HaveThreadsEnded(); }, kThreadEndWait, EPump::AllButInput))
            m_decoupler.KeepOwnerUntil([this] { return HaveThreadsEnded(); });
        m_impl.Terminate();
    });
}

bool CDTMBase::HaveThreadsEnded()
{
    return Callback_StopThreads() && !m_impl.GetUIManager().HasRunningThreads();
}

CBaseException CDTMBase::Enter(Precondition condition, const std::function<void()>& work, Location where)
{
    Log(ELogLevel::LibraryTrace, Callback_GetTag(), {}, {}, where);
    const auto checkAndWork = [&] {
        if (condition)
            m_impl.GetStatus().VerifyCondition(*condition);
        if (!m_impl.IsActive())
            throw CBaseException(EError::NotInitialized);
        work();
    };
    CBaseException error = GuardKeep(checkAndWork, where);
    if (error.HasError())
        LogException(error, Callback_GetTag());
    return error;
}

HRESULT CDTMBase::EnterForFlag(Precondition condition, VARIANT_BOOL* result, const std::function<bool()>& work,
                               Location where)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    Enter(
        condition, [&] { *result = ToVariantBool(work()); }, where);
    return S_OK;
}

HRESULT CDTMBase::EnterForText(Precondition condition, BSTR* result, const std::function<std::wstring()>& work,
                               Location where)
{
    if (!result)
        return E_POINTER;
    std::wstring text;
    Enter(
        condition, [&] { text = work(); }, where);
    return HandOut(text, result);
}

HRESULT CDTMBase::HandOut(std::wstring_view text, BSTR* result)
{
    *result = nullptr;
    return GuardLog([&] { *result = ToBstr(text).Detach(); }) ? S_OK : E_OUTOFMEMORY;
}

void CDTMBase::RejectWhileBusy()
{
    if (m_impl.GetStatus().IsBusy())
        throw CBaseException(EError::Busy);
}

void CDTMBase::SignalErrorText(EError code)
{
    m_impl.GetNotification().SignalError(CBaseException(code).GetMessage());
}

// A document is written for FDT 1.2.1. Only when the frame's schemas refuse it is it cut down to the frame's version.
void CDTMBase::FitToFrame(std::wstring& document, Filter filter, Location where)
{
    if (!GuardKeep([&] { GetXMLLoader().Validate({}, document); }).HasError())
        return;
    document = (m_impl.GetStatus().GetVersionAdapter()->GetTagFilter().*filter)(document);
    GetXMLLoader().Validate(FormatSourceLocation(where), document);
}

HRESULT CDTMBase::_Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::Environment, result, [&] {
        CDTMStatus& status = m_impl.GetStatus();
        status.SetSystemTag(ToText(systemTag));
        m_impl.SetContainer(container);
        status.SetState(status.GetState() == EDtmState::NewCreated ? EDtmState::NewEnabled : EDtmState::Running);
        m_impl.GetNotification().SendHeldErrors();
        return true;
    });
}

HRESULT CDTMBase::_InitNew(BSTR deviceType, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::InitNew, result, [&] {
        const CDeviceType offered(ToText(deviceType), &m_impl.GetStatus());
        if (!Callback_AcceptDeviceType(offered)) {
            SignalErrorText(EError::DeviceTypeNotSupported);
            Log(ELogLevel::Error, Callback_GetTag(), L"Device type was not accepted!", ToText(deviceType));
            return false;
        }
        Callback_Initialize(offered);
        offered.CopyTo(m_impl.GetDeviceType());
        m_impl.GetStatus().SetState(EDtmState::Running);
        return true;
    });
}

HRESULT CDTMBase::_Config(BSTR userInfo, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::Config, result, [&] {
        m_impl.SetUserInfo(ToText(userInfo));
        m_impl.GetStatus().SetState(EDtmState::Configured);
        return true;
    });
}

HRESULT CDTMBase::_SetCommunication(IFdtCommunication* communication, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::SetCommunication, result, [&] {
        m_impl.GetInterfaceAccess().SetCommunication(communication);
        m_impl.GetStatus().SetState(EDtmState::CommunicationSet);

        bool accepted = false;
        GuardLog(Callback_GetTag(), [&] { accepted = Callback_SetCommunication(); });
        if (!accepted) {
            m_impl.GetInterfaceAccess().SetCommunication(nullptr);
            m_impl.GetStatus().SetState(EDtmState::Configured);
        }
        return accepted;
    });
}

HRESULT CDTMBase::_PrepareToReleaseCommunication(VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::PrepareToReleaseCommunication, result, [&] {
        RejectWhileBusy();
        const EOutcome outcome = Callback_PrepareToReleaseCommunication();
        if (outcome == EOutcome::Done)
            m_impl.GetNotification().SignalPreparedToReleaseCommunication();
        return outcome != EOutcome::Failed;
    });
}

HRESULT CDTMBase::_ReleaseCommunication(VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::ReleaseCommunication, result, [&] {
        if (!Callback_ReleaseCommunication())
            return false;
        m_impl.GetInterfaceAccess().SetCommunication(nullptr);
        m_impl.GetStatus().SetState(EDtmState::Configured);
        return true;
    });
}

HRESULT CDTMBase::_PrepareToRelease(VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::PrepareToRelease, result, [&] {
        RejectWhileBusy();
        if (!Callback_PrepareToRelease())
            return false;
        m_impl.GetUIManager().Shutdown();

        CDTMStatus& status = m_impl.GetStatus();
        if (status.GetState() == EDtmState::Configured)
            m_impl.GetPersistenceManager().RequestSaveIfDirty();
        status.SetState(EDtmState::Zombie);
        Log(ELogLevel::LibraryTrace, Callback_GetTag(), L"DTM is in zombie state");
        return m_decoupler.Post([this] { AsynchronousReleaseDTM(); });
    });
}

void CDTMBase::AsynchronousReleaseDTM()
{
    Log(ELogLevel::LibraryTrace, Callback_GetTag(), {});
    m_impl.GetNotification().SignalPreparedToRelease();
    m_impl.Terminate();
}

HRESULT CDTMBase::_PrepareToDelete(VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::PrepareToDelete, result, [&] {
        RejectWhileBusy();
        if (!Callback_PrepareToDelete())
            return false;
        if (m_impl.GetUIManager().HasOpenControls())
            throw CBaseException(EError::OpenViews);
        m_impl.GetStatus().SetState(EDtmState::Destroyed);
        return true;
    });
}

HRESULT CDTMBase::_SetLanguage(LONG languageId, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::SetLanguage, result, [&] {
        const std::wstring language = std::to_wstring(languageId);
        if (language != m_impl.GetStatus().GetLanguage()) {
            Callback_SetLanguage(language);
            m_impl.GetStatus().SetLanguage(language);
            m_impl.GetNotification().SignalFunctionChanged();
        }
        return true;
    });
}

HRESULT CDTMBase::_GetFunctions(BSTR operationState, BSTR* functions)
{
    if (!functions)
        return E_POINTER;
    *functions = nullptr;
    Enter(ECondition::GetFunctions, [&] {
        std::wstring document = m_impl.GetFunctionManager().GetXML(ToText(operationState));
        FitToFrame(document, &CXMLTagFilterBase::FilterFunctionsDocument, Location::current());
        *functions = ToBstr(document).Detach();
    });
    return S_OK;
}

HRESULT CDTMBase::_InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::InvokeFunctionRequest, result, [&] {
        m_impl.GetFunctionManager().ExecuteFunction(ToText(invokeId), ToText(functionCall));
        return true;
    });
}

HRESULT CDTMBase::_PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result)
{
    return EnterForFlag(ECondition::PrivateDialogEnabled, result, [&] {
        m_impl.GetStatus().CanOpenPrivateDialog(enabled == VARIANT_TRUE);
        return true;
    });
}
