/*
 * Keeps the DTM's state and flags, and spreads the news when one changes. The setters compare old
 * and new value first, so a repeated value causes no message. Changed flags go to the open
 * controls through Publish, while changes of state and status text go to the device through
 * NotifyLibrary. The two Verify methods turn a call that does not fit the current state or FDT
 * version into an exception.
 */
#include "dtm/lifecycle/DTMStatus.h"

#include "base/errors/BaseException.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "dtm/documents/FdtVersionExtender.h"

namespace {

std::wstring DescribeRefusal(std::wstring_view operation, EDtmState state)
{
    return Format(L"%s [State:%s]", operation, GetStateName(state));
}

} // namespace

// The strings and the notification set are declared after m_versionAdapter and do not exist yet
// when the factory receives *this, so it must not read them.
CDTMStatus::CDTMStatus(IDtmContext& dtm, IDTMBaseCallback& device)
    : m_dtm(dtm), m_device(device), m_versionAdapter(CreateFdtVersionExtender(FdtVersionId::Fdt12, *this))
{}

void CDTMStatus::SetState(EDtmState state, bool force, std::wstring_view argument)
{
    // Applies to a forced change as well: force does not repeat the current state.
    if (state == GetState())
        return;
    m_stateMachine.SetState(state, force, argument);
    NotifyLibrary(ELibraryNotification::StateChanged);
}

void CDTMStatus::VerifyCondition(ECondition condition) const
{
    const EDtmState state = GetState();
    if (!IsConditionAllowed(condition, state))
        throw CBaseException(EError::RejectedByStateMachine, DescribeRefusal(GetConditionName(condition), state));
}

void CDTMStatus::VerifyOutgoingCondition(EOutgoingCondition condition) const
{
    // The local shared pointer keeps this adapter alive, and the check and its message consistent,
    // if another thread changes the version meanwhile.
    const auto adapter = GetVersionAdapter();
    if (!adapter->IsConditionAllowed(condition)) {
        throw CBaseException(EError::RejectedByStateMachine,
                             DescribeRefusal(adapter->GetConditionName(condition), GetState()));
    }
}

void CDTMStatus::SetDataSetState(FdtDataSetState state)
{
    // The exchange stores and compares in one step, so when two threads set the same new value,
    // just one of them goes on to publish it.
    if (m_dataSetState.exchange(state) == state)
        return;
    m_dtm.GetPersistenceManager().SetDirty();
    Publish(L"dataSetState", DataSetStateToString(state));
}

void CDTMStatus::SetIsModifiedInDevice(bool modified)
{
    if (m_modifiedInDevice.exchange(modified) == modified)
        return;
    m_dtm.GetPersistenceManager().SetDirty();
    Publish(L"modifiedInDevice", CConversions::to_string(modified));
}

void CDTMStatus::SetIsCommunicating(bool communicating)
{
    // Unlike the two setters above, this leaves the data set clean, since the flag only describes
    // the connection.
    if (m_communicating.exchange(communicating) != communicating)
        Publish(L"isCommunicating", CConversions::to_string(communicating));
}

void CDTMStatus::CanOpenPrivateDialog(bool enabled)
{
    if (m_privateDialogEnabled.exchange(enabled) == enabled)
        return;
    Publish(L"isPrivateDialogEnabled", CConversions::to_string(enabled));
    // The frame is told too, so that it can ask for the functions again.
    m_dtm.GetNotification().SignalFunctionChanged();
}

// Sends a DTMInfo element with just the changed attribute. The value is not escaped here, so it
// must contain no quotes or markup; the callers pass enumeration texts and converted flags.
void CDTMStatus::Publish(std::wstring_view attribute, std::wstring_view value)
{
    m_dtm.GetUIManager().NotifyAll(ENotification::DtmInfo, Format(L"<DTMInfo %s='%s' />", attribute, value));
}

void CDTMStatus::SetFdtVersion(FdtVersionId version)
{
    if (version == GetFdtVersion())
        return;
    // Created before Write takes the mutex, because the factory receives this object and may call
    // it. Write deduces one type from both arguments, so the variable needs exactly the member's
    // type.
    const std::shared_ptr<CFdtVersionExtenderBase> adapter = CreateFdtVersionExtender(version, *this);
    Write(m_versionAdapter, adapter);
    Log(ELogLevel::LibraryTrace, GetLogSource(), L"Running in " + FdtVersionToString(adapter->GetVersion()));
}

FdtVersionId CDTMStatus::GetFdtVersion() const
{
    return GetVersionAdapter()->GetVersion();
}

void CDTMStatus::SetStatusText(std::wstring text)
{
    Write(m_statusText, std::move(text));
    NotifyLibrary(ELibraryNotification::StatusTextChanged);
}

void CDTMStatus::RegisterLibraryNotification(ELibraryNotification notification, bool wanted)
{
    const std::scoped_lock lock(m_mutex);
    if (wanted)
        m_wantedNotifications.insert(notification);
    else
        m_wantedNotifications.erase(notification);
}

void CDTMStatus::NotifyLibrary(ELibraryNotification notification)
{
    // Read returns a copy of the set, so the mutex is free again when the device is called. The
    // device may therefore call back into this class, even to change its registrations.
    if (Read(m_wantedNotifications).contains(notification))
        m_device.Callback_LibraryNotification(notification);
}
