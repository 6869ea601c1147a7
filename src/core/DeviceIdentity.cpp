#include "core/DeviceIdentity.h"

#include "core/Functions.h"
#include "core/Messages.h"
#include "device/KWZFFDeviceModel.h"
#include "model/services/IIdentificationService.h"
#include "model/services/OnlineConsistencyService.h"

namespace {

constexpr std::wstring_view kDialogTitle = L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_TITLE";

} // namespace

bool CDeviceIdentity::IsExpectedDeviceConnected() const
{
    return m_model.GetIdentificationService()->IsExpectedDeviceTypeConnected();
}

bool CDeviceIdentity::RequireExpectedDevice() const
{
    const bool expected = IsExpectedDeviceConnected();
    if (!expected)
        ShowWrongDevice();
    return expected;
}

void CDeviceIdentity::ShowWrongDevice() const
{
    TellUser(m_dtm, FdtMessageType::Stop, kDialogTitle, L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_ERROR_MSG");
}

bool CDeviceIdentity::CheckDeviceIdentity(bool confirm)
{
    IUIManager& controls = m_dtm.GetUIManager();
    controls.NotifyControl(kDiagnosisControl.progId, ENotification::IdentityCheckStarted);
    if (!IsExpectedDeviceConnected()) {
        m_state = EState::Wrong;
        controls.NotifyControl(kDiagnosisControl.progId, ENotification::IdentityCheckFailed, L"2");
        ShowWrongDevice();
        return false;
    }
    if (confirm)
        TellUser(m_dtm, FdtMessageType::Information, kDialogTitle, L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_OK_MSG");
    m_state = EState::Expected;
    controls.NotifyControl(kDiagnosisControl.progId, ENotification::IdentityCheckPassed, L"1");
    return true;
}

void CDeviceIdentity::RunAsFunction(std::wstring_view invokeId)
{
    CheckDeviceIdentity(true);
    m_dtm.GetNotification().SignalFunctionFinished(invokeId, true);
}

bool CDeviceIdentity::EnsureDeviceIdentity()
{
    if (m_state == EState::Unchecked)
        CheckDeviceIdentity(false);
    IOnlineConsistencyService& consistency = *m_model.GetOnlineConsistencyService();
    if (m_state == EState::Expected && !consistency.IsConsistent() && !consistency.CreateConsistentOnlineDataSet())
        m_state = EState::Unchecked;
    return m_state == EState::Expected;
}

void CDeviceIdentity::Forget()
{
    m_state = EState::Unchecked;
    m_model.GetOnlineConsistencyService()->Invalidate();
}

void CDeviceIdentity::CancelConsistencyUpload()
{
    m_model.GetOnlineConsistencyService()->Cancel();
    m_state = EState::Unchecked;
}

bool CDeviceIdentity::IsCheckNeeded()
{
    EState state = EState::Wrong;
    m_state.compare_exchange_strong(state, EState::Unchecked);
    return state != EState::Expected;
}
