/*
 * Keeps one table that gives, for each kind of call from the DTM to the frame, its name and the
 * states in which FDT 1.2.1 allows it. The factory picks an adapter by the frame's version. The
 * 1.2.1 adapter looks the call up and tests the present state against the row, while the 1.2
 * adapter allows every call without using the table. Names come from the table for both.
 */
#include "dtm/documents/FdtVersionExtender.h"

#include "base/log/Logger.h"
#include "dtm/lifecycle/IDTMStatus.h"

namespace {

using enum EDtmState;

// The sets build on each other: a state added to this one also enters kFromRunning and the rows
// that use either.
constexpr StateSet kFromConfigured = kCommunicationStates | StateSet{Configured};
constexpr StateSet kFromRunning = kFromConfigured | StateSet{Running};

struct OutgoingCall
{
    std::wstring_view name;
    StateSet allowedIn; // under FDT 1.2.1
};

// In the order of EOutgoingCondition.
constexpr OutgoingCall kOutgoingCalls[] = {
    {L"IFdtContainer::GetXMLSchemaPath", kFromRunning | StateSet{NewEnabled, ExistingCreated}},
    {L"IFdtContainer::LockDataSet", kFromRunning},
    {L"IFdtContainer::SaveRequest", kFromRunning},
    {L"IFdtContainer::UnlockDataSet", kFromRunning},
    {L"IDtmEvents::OnApplicationClosed", kFromRunning},
    {L"IDtmEvents::OnDownloadFinished", {Online}},
    {L"IDtmEvents::OnErrorMessage", kFromRunning | StateSet{NewEnabled, ExistingCreated}},
    {L"IDtmEvents::OnFunctionChanged", kFromRunning},
    {L"IDtmEvents::OnChannelFunctionChanged", kFromRunning},
    {L"IDtmEvents::OnInvokedFunctionFinished", kFromRunning},
    {L"IDtmEvents::OnNavigation", kFromConfigured},
    {L"IDtmEvents::OnOnlineStateChanged", kCommunicationStates},
    {L"IDtmEvents::OnParameterChanged", kFromRunning},
    {L"IDtmEvents::OnPreparedToRelease", {Zombie}},
    {L"IDtmEvents::OnPreparedToReleaseCommunication", kCommunicationStates},
    {L"IDtmEvents::OnPrint", kFromRunning},
    {L"IDtmEvents::OnProgress", kFromConfigured},
    {L"IDtmEvents::OnScanResponse", {Online}},
    {L"IDtmEvents::OnUploadFinished", {Online}},
    {L"IDtmAuditTrailEvents", kFromConfigured},
    {L"IFdtActiveX", kFromRunning},
    {L"IFdtActiveX2", kFromRunning},
    {L"IFdtBulkData", kFromRunning | StateSet{NewEnabled}},
    {L"IFdtDialog", kFromRunning},
    {L"IFdtTopology", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnItemListResponse", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnDeviceItemListChanged", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnReadResponse", {Online, GoingOnline, CommunicationSet}},
    {L"IDtmSingleDeviceDataAccessEvents::OnWriteResponse", {Online, GoingOnline, CommunicationSet}},
    {L"IDtmSingleInstanceDataAccessEvents", kFromConfigured},
};
// The enumerator's value is the row index, so a new condition needs its row at the same position.
// The check catches a missing or surplus row, but not two rows that changed places.
static_assert(std::size(kOutgoingCalls) == static_cast<size_t>(EOutgoingCondition::InstanceDataAccessEvents) + 1);

// Its set is empty, so an unknown condition is refused in every state.
constexpr OutgoingCall kUnknownCall{L"? Unknown Condition ?", {}};

const OutgoingCall& FindCall(EOutgoingCondition condition)
{
    const auto index = static_cast<size_t>(condition);
    // A value outside the table gets the substitute row instead of reading past the end.
    return index < std::size(kOutgoingCalls) ? kOutgoingCalls[index] : kUnknownCall;
}

} // namespace

std::wstring_view CFdtVersionExtenderBase::GetConditionName(EOutgoingCondition condition)
{
    return FindCall(condition).name;
}

bool CFdtVersionExtender_1_2_1::IsConditionAllowed(EOutgoingCondition condition) const
{
    // The state is read anew at each call, so the answer follows the DTM: OnDownloadFinished is
    // allowed while Online and refused once the state is Running.
    return FindCall(condition).allowedIn.Contains(m_status.GetState());
}

std::unique_ptr<CFdtVersionExtenderBase> CreateFdtVersionExtender(FdtVersionId version, const IDTMStatus& status)
{
    if (version == FdtVersionId::Fdt121)
        return std::make_unique<CFdtVersionExtender_1_2_1>(status);
    // Fdt12 gets the same adapter as an unknown version, only without the warning.
    if (version != FdtVersionId::Fdt12)
        LogWarning(L"Unknown Fdt Version, fall back to 1.2");
    return std::make_unique<CFdtVersionExtender_1_2>(status);
}
