#include "model/ff/cff/CffSections.h"

#include "base/text/Conversions.h"
#include "model/ff/cff/CffValues.h"

#include <algorithm>
#include <functional>

using namespace CffKeywords;
using namespace CffValues;

namespace {
constexpr std::wstring_view kFalse = L"FALSE";
constexpr std::wstring_view kFree = L"FREE";

template <class Record>
struct Key
{
    template <class Field, class Form = Number>
    Key(std::wstring_view key, Field Record::*field, Form form = {})
        : name(key), read([=](Record& record, std::wstring_view value) { form(record.*field, value); })
    {}

    std::wstring_view name;
    std::function<void(Record&, std::wstring_view)> read;
};

// A key matches the start of a line and the first match decides, so in each table a key stands
// before any key that is a prefix of it.
template <class Record>
void Apply(std::span<const Key<Record>> keys, Record& record, std::wstring_view line)
{
    const size_t equals = line.find(L'=');
    const auto key = std::ranges::find_if(keys, [&](const auto& each) { return line.starts_with(each.name); });
    if (key != keys.end() && equals != line.npos)
        key->read(record, line.substr(equals + 1));
}
} // namespace

namespace CffSections {
void ParseLine(CFileHeader& record, std::wstring_view line)
{
    using R = CFileHeader;
    static const Key<R> keys[] = {
        {L"Description", &R::description, Text},
        {L"FileType", &R::fileType, FileType},
        {L"FileDate", &R::fileDate, Verbatim},
        {L"CffVersion", &R::cffVersion, Verbatim},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CDeviceHeader& record, std::wstring_view line)
{
    using R = CDeviceHeader;
    static const Key<R> keys[] = {
        {L"DeviceName", &R::deviceName, Text},
        {L"CommGroup", &R::commGroup},
        {L"CommClass", &R::commClass, Keywords{kCommClasses}},
        {L"CommSubClass", &R::commSubClass, Keywords{kCommSubClasses}},
        {L"DeviceClass", &R::deviceClass, Keywords{kDeviceClasses}},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CDeviceVfd& record, std::wstring_view line)
{
    using R = CDeviceVfd;
    static const Key<R> keys[] = {
        {L"VendorName", &R::vendorName, Text}, {L"ModelName", &R::modelName, Text},   {L"Revision", &R::revision, Text},
        {L"VersionOD", &R::versionOd},         {L"ProfileNumber", &R::profileNumber},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CSmOdDirectory& record, std::wstring_view line)
{
    using R = CSmOdDirectory;
    static const Key<R> keys[] = {
        {L"DirectoryRevisionNumber", &R::directoryRevisionNumber},
        {L"NumberOfDirectoryObjects", &R::numberOfDirectoryObjects},
        {L"TotalNumberOfDirectoryEntries", &R::totalNumberOfDirectoryEntries},
        {L"DirectoryIndexOfFirstCompositeListReference", &R::directoryIndexOfFirstCompositeListReference},
        {L"NumberOfCompositeListReference", &R::numberOfCompositeListReference},
        {L"SmAgentStartingOdIndex", &R::smAgentStartingOdIndex},
        {L"NumberOfSmAgentObjects", &R::numberOfSmAgentObjects},
        {L"SyncAndSchedulingStartingOdIndex", &R::syncAndSchedulingStartingOdIndex},
        {L"NumberOfSyncAndSchedulingObjects", &R::numberOfSyncAndSchedulingObjects},
        {L"AddressAssignmentStartingOdIndex", &R::addressAssignmentStartingOdIndex},
        {L"NumberOfAddressAssignmentObjects", &R::numberOfAddressAssignmentObjects},
        {L"VfdListStartingOdIndex", &R::vfdListStartingOdIndex},
        {L"NumberOfVfdListObjects", &R::numberOfVfdListObjects},
        {L"FbScheduleStartingOdIndex", &R::fbScheduleStartingOdIndex},
        {L"NumberOfFbScheduleObjects", &R::numberOfFbScheduleObjects},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CSmVfd& record, std::wstring_view line)
{
    using R = CSmVfd;
    static const Key<R> keys[] = {
        {L"VFD_REF", &R::vfdRef},
        {L"VFD_TAG", &R::vfdTag, Text},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CSmCapabilities& record, std::wstring_view line)
{
    using R = CSmCapabilities;
    static const Key<R> keys[] = {
        {L"SM_SUPPORT", &R::smSupport, Keywords{kSmSupport}},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CNmOdDirectory& record, std::wstring_view line)
{
    using R = CNmOdDirectory;
    static const Key<R> keys[] = {
        {L"DirectoryRevisionNumber", &R::directoryRevisionNumber},
        {L"NumberOfDirectoryObjects", &R::numberOfDirectoryObjects},
        {L"TotalNumberOfDirectoryEntries", &R::totalNumberOfDirectoryEntries},
        {L"DirectoryIndexOfFirstCompositeListReference", &R::directoryIndexOfFirstCompositeListReference},
        {L"NumberOfCompositeListReferences", &R::numberOfCompositeListReferences},
        {L"StackMgtOdIndex", &R::stackMgtOdIndex},
        {L"NumberOfObjectsInStackManagement", &R::numberOfObjectsInStackManagement},
        {L"VcrListOdIndex", &R::vcrListOdIndex},
        {L"NumberOfObjectsInVcrList", &R::numberOfObjectsInVcrList},
        {L"DlmeBasicOdIndex", &R::dlmeBasicOdIndex},
        {L"NumberOfObjectsInDllBasic", &R::numberOfObjectsInDllBasic},
        {L"DlmeLinkMasterOdIndex", &R::dlmeLinkMasterOdIndex},
        {L"NumberOfObjectsInDllLme", &R::numberOfObjectsInDllLme},
        {L"LinkScheduleListOdIndex", &R::linkScheduleListOdIndex},
        {L"NumberOfObjectsInDllLinkSchedule", &R::numberOfObjectsInDllLinkSchedule},
        {L"DlmeBridgeOdIndex", &R::dlmeBridgeOdIndex},
        {L"NumberOfObjectsInDllBridge", &R::numberOfObjectsInDllBridge},
        {L"PlmeBasicOdIndex", &R::plmeBasicOdIndex},
        {L"NumberOfObjectsInPhyLme", &R::numberOfObjectsInPhyLme},
        {L"ListOfMmeReferences", &R::listOfMmeReferences},
        {L"NumberOfMmeComposites", &R::numberOfMmeComposites},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CNmRestrictions& record, std::wstring_view line)
{
    using R = CNmRestrictions;
    static const Key<R> keys[] = {
        {L"FasArTypesAndRolesSupported", &R::fasArTypesAndRolesSupported, KeywordsOrNumber{kArTypesAndRoles}},
        {L"MaximumResponseDelaySlotTime", &R::maximumResponseDelaySlotTime},
        {L"MinimumInterPduDelay", &R::minimumInterPduDelay},
        {L"SlotTime", &R::slotTime},
        {L"MaxDlsapAddressSupported", &R::maxDlsapAddressSupported},
        {L"MaxDlcepAddressSupported", &R::maxDlcepAddressSupported},
        {L"DlcepDeliveryFeaturesSupported", &R::dlcepDeliveryFeaturesSupported,
         KeywordsOrNumber{kDlcepDeliveryFeatures}},
        {L"MaxEntries", &R::maxEntries},
        {L"NumPermanentEntries", &R::numPermanentEntries},
        {L"DynamicsSupportedFlag", &R::dynamicsSupportedFlag, Flag},
        {L"StatisticsSupported", &R::statisticsSupported, NumberOr{kFalse}},
        {L"MaximumNumberOfClientVcrs", &R::maximumNumberOfClientVcrs},
        {L"MaximumNumberOfServerVcrs", &R::maximumNumberOfServerVcrs},
        {L"MaximumNumberOfSourceVcrs", &R::maximumNumberOfSourceVcrs},
        {L"MaximumNumberOfSinkVcrs", &R::maximumNumberOfSinkVcrs},
        {L"MaximumNumberOfSubscriberVcrs", &R::maximumNumberOfSubscriberVcrs},
        {L"MaximumNumberOfPublisherVcrs", &R::maximumNumberOfPublisherVcrs},
        {L"MaximumSchedulingOverhead", &R::maximumSchedulingOverhead},
        {L"DlmeLinkMasterCapabilitiesVariable", &R::dlmeLinkMasterCapabilitiesVariable},
        {L"NumOfSchedules", &R::numOfSchedules},
        {L"NumOfSubSchedulesPerSchedule", &R::numOfSubSchedulesPerSchedule},
        {L"PowerRequired", &R::powerRequired},
        {L"MaximumSingleLasScheduleSize", &R::maximumSingleLasScheduleSize},
        {L"ChannelStatisticsSupported", &R::channelStatisticsSupported, NumberOr{kFalse}},
        {L"MediumAndDataRatesSupported", &R::mediumAndDataRatesSupported, HexDigits},
        {L"IecVersion", &R::iecVersion},
        {L"NumberOfChannels", &R::numberOfChannels},
        {L"PowerMode", &R::powerMode, KeywordsOrNumber{kPowerModes}},
        {L"InterfaceMode", &R::interfaceMode, KeywordsOrNumber{kInterfaceModes}},
        {L"FmsFeaturesSupported", &R::fmsFeaturesSupported, FmsFeatures},
        {L"VersionOfNmSpecSupported", &R::versionOfNmSpecSupported},
        {L"Version", &R::version},
        {L"AgentFunctionsSupported", &R::agentFunctionsSupported, KeywordsOrNumber{kAgentFunctions}},
        {L"BasicStatisticsSupportedFlag", &R::basicStatisticsSupportedFlag, Flag},
        {L"DlDeviceConformance", &R::dlDeviceConformance},
        {L"DlOperatFunctionalClass", &R::dlOperatFunctionalClass, KeywordsOrNumber{kDeviceClasses}},
        {L"NumOfSequencesPerSubSchedule", &R::numOfSequencesPerSubSchedule},
        {L"NumOfElementsPerSequence", &R::numOfElementsPerSequence},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CClientRestrictions& record, std::wstring_view line)
{
    using R = CClientRestrictions;
    static const Key<R> keys[] = {
        {L"FasDllMaxDlsduSize", &R::fasDllMaxDlsduSize},
        {L"FmsMaxOutstandingServicesCalled", &R::fmsMaxOutstandingServicesCalled},
        {L"FmsMaxOutstandingServicesCalling", &R::fmsMaxOutstandingServicesCalling},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CNmVcrUsage& record, std::wstring_view line)
{
    using R = CNmVcrUsage;
    static const Key<R> keys[] = {
        {L"FasArTypeAndRole", &R::fasArTypeAndRole, KeywordsOrNumber{kVcrArTypeAndRole}},
        {L"FasDllLocalAddr", &R::fasDllLocalAddr, NumberOr{kFree}},
        {L"FasDllConfiguredRemoteAddr", &R::fasDllConfiguredRemoteAddr, NumberOr{kFree}},
        {L"FasDllSDAP", &R::fasDllSdap, KeywordsOrNumber{kSdap}},
        {L"FasDllResidualActivitySupported", &R::fasDllResidualActivitySupported, ResidualActivity},
        {L"FasDllTimelinessClass", &R::fasDllTimelinessClass, KeywordsOrNumber{kTimelinessClasses}},
        {L"FmsFeaturesSupported", &R::fmsFeaturesSupported, FmsFeatures},
        {L"FmsMaxOutstandingServicesCalling", &R::fmsMaxOutstandingServicesCalling},
        {L"FmsMaxOutstandingServicesCalled", &R::fmsMaxOutstandingServicesCalled},
        {L"FasDllMaxDlsduSize", &R::fasDllMaxDlsduSize},
        {L"FmsVfdId", &R::fmsVfdId},
        {L"FasDllPublisherTimeWindowSize", &R::fasDllPublisherTimeWindowSize},
        {L"FasDllPublisherSynchronizingDlcep", &R::fasDllPublisherSynchronizingDlcep},
        {L"FasDllMaxConfirmDelayOnConnect", &R::fasDllMaxConfirmDelayOnConnect},
        {L"FasDllMaxConfirmDelayOnData", &R::fasDllMaxConfirmDelayOnData},
        {L"FasDllSubscriberTimeWindowSize", &R::fasDllSubscriberTimeWindowSize},
        {L"FasDllSubscriberSynchronizingDlcep", &R::fasDllSubscriberSynchronizingDlcep},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CVfdOdDirectory& record, std::wstring_view line)
{
    using R = CVfdOdDirectory;
    static const Key<R> keys[] = {
        {L"NumberOfActionObjects", &R::numberOfActionObjects},
        {L"OdIndexForStartingActionObject", &R::odIndexForStartingActionObject},
        {L"OdIndexOfTheStartingLinkObjectInTheVfd", &R::odIndexOfTheStartingLinkObjectInTheVfd},
        {L"NumberOfLinkObjectsInTheVfd", &R::numberOfLinkObjectsInTheVfd},
        {L"OdIndexOfTheStartingAlertObjectInTheVfd", &R::odIndexOfTheStartingAlertObjectInTheVfd},
        {L"NumberOfFunctionBlocksInTheVfd", &R::numberOfFunctionBlocksInTheVfd},
        {L"NumberOfAlertObjectsInTheVfd", &R::numberOfAlertObjectsInTheVfd},
        {L"OdIndexOfTheStartingTrendObjectInTheVfd", &R::odIndexOfTheStartingTrendObjectInTheVfd},
        {L"OdIndexOfTheStartingDomainObjectInTheVfd", &R::odIndexOfTheStartingDomainObjectInTheVfd},
        {L"NumberOfDomainObjectsInTheVfd", &R::numberOfDomainObjectsInTheVfd},
        {L"NumberOfTrendObjectsInTheVfd", &R::numberOfTrendObjectsInTheVfd},
        {L"DirectoryIndexForTheResourceBlock", &R::directoryIndexForTheResourceBlock},
        {L"NumberOfResourceBlocksInTheVfd", &R::numberOfResourceBlocksInTheVfd},
        {L"DirectoryIndexForTheFirstTransducerBlockPointer", &R::directoryIndexForTheFirstTransducerBlockPointer},
        {L"NumberOfTransducerBlocksInTheVfd", &R::numberOfTransducerBlocksInTheVfd},
        {L"DirectoryIndexForTheFirstFunctionBlockPointer", &R::directoryIndexForTheFirstFunctionBlockPointer},
        {L"DirectoryRevisionNumber", &R::directoryRevisionNumber},
        {L"NumberOfDirectoryObjects", &R::numberOfDirectoryObjects},
        {L"TotalNumberOfDirectoryEntries", &R::totalNumberOfDirectoryEntries},
        {L"DirectoryIndexOfFirstCompositeListReference", &R::directoryIndexOfFirstCompositeListReference},
        {L"NumberOfCompositeListReference", &R::numberOfCompositeListReference},
        {L"ODIndexOfTheStartingMVCObjectInTheVFD", &R::odIndexOfTheStartingMvcObjectInTheVfd},
        {L"NumberOfMVCObjectsInTheVFD", &R::numberOfMvcObjectsInTheVfd},
        {L"ODIndexOfTheStartingMVCVariableListObjectInTheVFD", &R::odIndexOfTheStartingMvcVariableListObjectInTheVfd},
        {L"NumberOfMVCVariableListObjectsInTheVFD", &R::numberOfMvcVariableListObjectsInTheVfd},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CVfdResourceBlockDefaults& record, std::wstring_view line)
{
    using R = CVfdResourceBlockDefaults;
    static const Key<R> keys[] = {
        {L"MANUFAC_ID", &R::manufacId},
        {L"DEV_TYPE", &R::devType},
        {L"DD_REV", &R::ddRev},
        {L"DEV_REV", &R::devRev},
        {L"DD_RESOURCE", &R::ddResource, Text},
        {L"HARD_TYPES", &R::hardTypes},
        {L"FEATURES", &R::features},
        {L"CYCLE_TYPES", &R::cycleTypes},
        {L"MIN_CYCLE_T", &R::minCycleT},
        {L"MEMORY_SIZE", &R::memorySize},
        {L"NV_CYCLE_T", &R::nvCycleT},
        {L"MAX_NOTIFY", &R::maxNotify},
        {L"ITK_VER", &R::itkVer},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CPermanentBlock& record, std::wstring_view line)
{
    using R = CPermanentBlock;
    static const Key<R> keys[] = {
        {L"BLOCK_TYPE", &R::blockType, Verbatim},
        {L"Block_Index", &R::blockIndex},
        {L"Number_View_4", &R::numberView4},
        {L"Number_View_3", &R::numberView3},
        {L"Views_Index", &R::viewsIndex},
        {L"Profile_Revision", &R::profileRevision},
        {L"Profile", &R::profile},
        {L"Num_Of_Parms", &R::numOfParms},
        {L"DD_Item", &R::ddItem},
        {L"Execution_Time", &R::executionTime},
    };
    Apply<R>(keys, record, line);
}

void ParseLine(CVfdChannels& record, std::wstring_view line)
{
    constexpr std::wstring_view kKey = L"Channel";
    const size_t equals = line.find(L'=');
    if (!line.starts_with(kKey) || equals == line.npos)
        return;
    record.channelNumber = CConversions::to_uint16(line.substr(kKey.size(), equals - kKey.size()), 10);
    Text(record.channel, line.substr(equals + 1));
}
} // namespace CffSections
