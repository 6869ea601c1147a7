#include "dtm/lifecycle/Condition.h"

#include <iterator>

namespace {

using enum EDtmState;

constexpr StateSet kNotDisconnecting{CommunicationSet, GoingOnline, Online};
constexpr StateSet kFromConfigured = kCommunicationStates | StateSet{Configured};
constexpr StateSet kFromRunning = kFromConfigured | StateSet{Running};
constexpr StateSet kFromEnabled = kFromRunning | StateSet{NewEnabled};

struct ConditionRow
{
    std::wstring_view name;
    StateSet allowedIn;
};

// In the order of ECondition.
constexpr ConditionRow kConditions[] = {
    {L"IPersistXXX::InitNew", {Up, Zombie}},
    {L"IPersistXXX::Load", {Up, Zombie}},
    {L"IPersistXXX::Save", kFromConfigured},
    {L"IDtm::Environment", {NewCreated, ExistingCreated}},
    {L"IDtm::InitNew", {NewEnabled}},
    {L"IDtm::Config", {Running}},
    {L"IDtm::SetCommunication", {Configured}},
    {L"IDtm::ReleaseCommunication", {CommunicationSet}},
    {L"IDtm::PreparedToDelete", {Configured}},
    {L"IDtm::PrepareToRelease", {NewEnabled, Configured, Destroyed}},
    {L"IDtm::SetLanguage", {NewEnabled, Running, Configured, CommunicationSet}},
    {L"IDtm::InvokeFunctionRequest", kFromConfigured},
    {L"IDtm::PrepareToReleaseCommunication", kCommunicationStates},
    {L"IDtm::PrivateDialogEnabled", kFromConfigured},
    {L"IDtm::GetFunctions", kFromRunning},
    {L"IDtmActiveXInformation", kFromRunning},
    {L"IDtmApplication", kFromConfigured},
    {L"IDtmChannel", kFromRunning},
    {L"IDtmDocumentation", kFromConfigured},
    {L"IDtmDiagnosis", kFromConfigured},
    {L"IDtmInformation", kFromEnabled},
    {L"IDtmImportExport", {Configured}},
    {L"IDtmOnlineDiagnosis", kNotDisconnecting},
    {L"IDtmOnlineParameter", kNotDisconnecting},
    {L"IDtmParameter", kFromConfigured},
    {L"IFdtCommunicationEvents", kCommunicationStates},
    {L"IFdtEvents", kFromRunning},
    {L"IFdtChannel", kFromRunning},
    {L"IFdtChannelActiveXInformation", kFromRunning},
    {L"IFdtChannelSubTopology::OnAddChild", kFromRunning},
    {L"IFdtChannelSubTopology::OnRemoveChild", kFromRunning},
    {L"IFdtChannelSubTopology::ScanRequest", kNotDisconnecting},
    {L"IFdtChannelSubTopology::ValidateAddChild", kFromRunning},
    {L"IFdtChannelSubTopology::ValidateRemoveChild", kFromRunning},
    {L"IFdtCommunication::Abort", kCommunicationStates},
    {L"IFdtCommunication::ConnectRequest", kCommunicationStates},
    {L"IFdtCommunication::DisconnectRequest", kCommunicationStates},
    {L"IFdtCommunication::TransactionRequest", kCommunicationStates},
    {L"IFdtCommunication::GetSupportedProtocols", kFromConfigured},
    {L"IFdtCommunication::SequenceBegin", kCommunicationStates},
    {L"IFdtCommunication::SequenceStart", kCommunicationStates},
    {L"IFdtCommunication::SequenceEnd", kCommunicationStates},
    {L"IFdtFunctionBlockData", kFromConfigured},
    {L"IDtm2::Environment2", {NewCreated, ExistingCreated}},
    {L"IDtm2::SetSystemGuiLabel", kFromEnabled},
    {L"IDtmInformation2", kFromEnabled},
    {L"IDtmHardwareIdentification", kCommunicationStates},
    {L"IFdtCommunicationEvents2", kCommunicationStates},
    {L"IFdtChannelSubTopology2::SetChildrenAddresses", kFromRunning},
    {L"IFdtChannelScan::ScanRequest", kNotDisconnecting},
    {L"IFdtChannelScan::CancelAction", kNotDisconnecting},
    {L"IDtmSingleInstanceDataAccess::GetItemList", kFromConfigured},
    {L"IDtmSingleInstanceDataAccess::Read", kFromConfigured},
    {L"IDtmSingleInstanceDataAccess::Write", kFromConfigured},
    {L"IDtmSingleDeviceDataAccess::CancelRequest", kCommunicationStates},
    {L"IDtmSingleDeviceDataAccess::ItemListRequest", kFromConfigured},
    {L"IDtmSingleDeviceDataAccess::ReadRequest", kNotDisconnecting},
    {L"IDtmSingleDeviceDataAccess::WriteRequest", kNotDisconnecting},
};
static_assert(std::size(kConditions) == static_cast<size_t>(ECondition::DeviceDataWriteRequest) + 1);

const ConditionRow* FindRow(ECondition condition)
{
    const auto index = static_cast<size_t>(condition);
    return index < std::size(kConditions) ? &kConditions[index] : nullptr;
}

} // namespace

std::wstring_view GetConditionName(ECondition condition)
{
    const ConditionRow* row = FindRow(condition);
    return row ? row->name : L"? Unknown Condition ?";
}

bool IsConditionAllowed(ECondition condition, EDtmState state)
{
    const ConditionRow* row = FindRow(condition);
    return row && row->allowedIn.Contains(state);
}
