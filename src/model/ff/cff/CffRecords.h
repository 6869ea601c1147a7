// The sections of a capabilities file as plain records. A field is named after its key in the
// file; what the file does not give stays 0, empty or false.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

enum class ECffFileType : uint32_t
{
    None = 0,
    CapabilitiesFile = 1,
    DownloadFile = 2,
    AddressFile = 3,
    UploadRequestFile = 4,
    UploadFile = 5,
};

// The FMS services that a stack or a connection can request, and those it can answer.
using FmsFeatureWords = std::array<uint32_t, 2>;

struct CFileHeader
{
    std::wstring description;
    ECffFileType fileType = ECffFileType::None;
    std::wstring fileDate;
    std::wstring cffVersion;
};

struct CDeviceVfd
{
    uint8_t number = 0;
    std::wstring vendorName;
    std::wstring modelName;
    std::wstring revision;
    uint8_t versionOd = 0;
    uint16_t profileNumber = 0;
};

struct CDeviceHeader
{
    std::wstring deviceName;
    uint8_t commGroup = 0;
    uint16_t commClass = 0;
    uint16_t commSubClass = 0;
    uint8_t deviceClass = 0;
    std::map<uint8_t, CDeviceVfd> vfds;
};

struct CSmOdDirectory
{
    uint16_t directoryRevisionNumber = 0;
    uint16_t numberOfDirectoryObjects = 0;
    uint16_t totalNumberOfDirectoryEntries = 0;
    uint16_t directoryIndexOfFirstCompositeListReference = 0;
    uint16_t numberOfCompositeListReference = 0;
    uint16_t smAgentStartingOdIndex = 0;
    uint16_t numberOfSmAgentObjects = 0;
    uint16_t syncAndSchedulingStartingOdIndex = 0;
    uint16_t numberOfSyncAndSchedulingObjects = 0;
    uint16_t addressAssignmentStartingOdIndex = 0;
    uint16_t numberOfAddressAssignmentObjects = 0;
    uint16_t vfdListStartingOdIndex = 0;
    uint16_t numberOfVfdListObjects = 0;
    uint16_t fbScheduleStartingOdIndex = 0;
    uint16_t numberOfFbScheduleObjects = 0;
};

struct CSmVfd
{
    uint8_t number = 0;
    uint16_t vfdRef = 0;
    std::wstring vfdTag;
};

struct CSmCapabilities
{
    uint32_t smSupport = 0;
};

struct CSystemManagement
{
    CSmOdDirectory odDirectory;
    CSmCapabilities capabilities;
    std::map<uint8_t, CSmVfd> vfds;
};

struct CNmOdDirectory
{
    uint16_t directoryRevisionNumber = 0;
    uint16_t numberOfDirectoryObjects = 0;
    uint16_t totalNumberOfDirectoryEntries = 0;
    uint16_t directoryIndexOfFirstCompositeListReference = 0;
    uint16_t numberOfCompositeListReferences = 0;
    uint16_t stackMgtOdIndex = 0;
    uint16_t numberOfObjectsInStackManagement = 0;
    uint16_t vcrListOdIndex = 0;
    uint16_t numberOfObjectsInVcrList = 0;
    uint16_t dlmeBasicOdIndex = 0;
    uint16_t numberOfObjectsInDllBasic = 0;
    uint16_t dlmeLinkMasterOdIndex = 0;
    uint16_t numberOfObjectsInDllLme = 0;
    uint16_t linkScheduleListOdIndex = 0;
    uint16_t numberOfObjectsInDllLinkSchedule = 0;
    uint16_t dlmeBridgeOdIndex = 0;
    uint16_t numberOfObjectsInDllBridge = 0;
    uint16_t plmeBasicOdIndex = 0;
    uint16_t numberOfObjectsInPhyLme = 0;
    uint16_t listOfMmeReferences = 0;
    uint16_t numberOfMmeComposites = 0;
};

struct CNmRestrictions
{
    uint32_t fasArTypesAndRolesSupported = 0;
    uint16_t maximumResponseDelaySlotTime = 0;
    uint16_t minimumInterPduDelay = 0;
    uint16_t slotTime = 0;
    uint16_t maxDlsapAddressSupported = 0;
    uint16_t maxDlcepAddressSupported = 0;
    uint8_t dlcepDeliveryFeaturesSupported = 0;
    uint8_t maxEntries = 0;
    uint8_t numPermanentEntries = 0;
    bool dynamicsSupportedFlag = false;
    uint8_t statisticsSupported = 0;
    uint8_t maximumNumberOfClientVcrs = 0;
    uint8_t maximumNumberOfServerVcrs = 0;
    uint8_t maximumNumberOfSourceVcrs = 0;
    uint8_t maximumNumberOfSinkVcrs = 0;
    uint8_t maximumNumberOfSubscriberVcrs = 0;
    uint8_t maximumNumberOfPublisherVcrs = 0;
    uint8_t maximumSchedulingOverhead = 0;
    uint8_t dlmeLinkMasterCapabilitiesVariable = 0;
    uint16_t numOfSchedules = 0;
    uint16_t numOfSubSchedulesPerSchedule = 0;
    uint16_t powerRequired = 0;
    uint16_t maximumSingleLasScheduleSize = 0;
    uint8_t channelStatisticsSupported = 0;
    std::wstring mediumAndDataRatesSupported; // upper-case hexadecimal digits, no "0X"
    uint16_t iecVersion = 0;
    uint8_t numberOfChannels = 0;
    uint8_t powerMode = 0;
    uint8_t interfaceMode = 0;
    FmsFeatureWords fmsFeaturesSupported{};
    uint16_t versionOfNmSpecSupported = 0;
    uint8_t version = 0;
    uint8_t agentFunctionsSupported = 0;
    bool basicStatisticsSupportedFlag = false;
    uint32_t dlDeviceConformance = 0;
    uint8_t dlOperatFunctionalClass = 0;
    uint16_t numOfSequencesPerSubSchedule = 0;
    uint16_t numOfElementsPerSequence = 0;
};

struct CClientRestrictions
{
    uint16_t fasDllMaxDlsduSize = 0;
    uint8_t fmsMaxOutstandingServicesCalled = 0;
    uint8_t fmsMaxOutstandingServicesCalling = 0;
};

using CServerRestrictions = CClientRestrictions;

struct CNmVcrUsage
{
    uint8_t number = 0;
    uint8_t fasArTypeAndRole = 0;
    uint32_t fasDllLocalAddr = 0;
    uint32_t fasDllConfiguredRemoteAddr = 0;
    uint8_t fasDllSdap = 0;
    uint8_t fasDllResidualActivitySupported = 0;
    uint8_t fasDllTimelinessClass = 0;
    FmsFeatureWords fmsFeaturesSupported{};
    uint8_t fmsMaxOutstandingServicesCalling = 0;
    uint8_t fmsMaxOutstandingServicesCalled = 0;
    uint16_t fasDllMaxDlsduSize = 0;
    uint32_t fmsVfdId = 0;
    uint16_t fasDllPublisherTimeWindowSize = 0;
    uint32_t fasDllPublisherSynchronizingDlcep = 0;
    uint16_t fasDllMaxConfirmDelayOnConnect = 0;
    uint16_t fasDllMaxConfirmDelayOnData = 0;
    uint16_t fasDllSubscriberTimeWindowSize = 0;
    uint32_t fasDllSubscriberSynchronizingDlcep = 0;
};

struct CNetworkManagement
{
    CNmOdDirectory odDirectory;
    CNmRestrictions restrictions;
    CClientRestrictions clientRestrictions;
    CServerRestrictions serverRestrictions;
    std::map<uint8_t, CNmVcrUsage> vcrUsages;
};

struct CVfdOdDirectory
{
    uint8_t number = 0;
    uint16_t numberOfActionObjects = 0;
    uint16_t odIndexForStartingActionObject = 0;
    uint16_t odIndexOfTheStartingLinkObjectInTheVfd = 0;
    uint16_t numberOfLinkObjectsInTheVfd = 0;
    uint16_t odIndexOfTheStartingAlertObjectInTheVfd = 0;
    uint16_t numberOfFunctionBlocksInTheVfd = 0;
    uint16_t numberOfAlertObjectsInTheVfd = 0;
    uint16_t odIndexOfTheStartingTrendObjectInTheVfd = 0;
    uint16_t odIndexOfTheStartingDomainObjectInTheVfd = 0;
    uint16_t numberOfDomainObjectsInTheVfd = 0;
    uint16_t numberOfTrendObjectsInTheVfd = 0;
    uint16_t directoryIndexForTheResourceBlock = 0;
    uint16_t numberOfResourceBlocksInTheVfd = 0;
    uint16_t directoryIndexForTheFirstTransducerBlockPointer = 0;
    uint16_t numberOfTransducerBlocksInTheVfd = 0;
    uint16_t directoryIndexForTheFirstFunctionBlockPointer = 0;
    uint16_t directoryRevisionNumber = 0;
    uint16_t numberOfDirectoryObjects = 0;
    uint16_t totalNumberOfDirectoryEntries = 0;
    uint16_t directoryIndexOfFirstCompositeListReference = 0;
    uint16_t numberOfCompositeListReference = 0;
    uint16_t odIndexOfTheStartingMvcObjectInTheVfd = 0;
    uint16_t numberOfMvcObjectsInTheVfd = 0;
    uint16_t odIndexOfTheStartingMvcVariableListObjectInTheVfd = 0;
    uint16_t numberOfMvcVariableListObjectsInTheVfd = 0;
};

struct CVfdResourceBlockDefaults
{
    uint8_t number = 0;
    uint32_t manufacId = 0;
    uint16_t devType = 0;
    uint8_t ddRev = 0;
    uint8_t devRev = 0;
    std::wstring ddResource;
    uint16_t hardTypes = 0;
    uint16_t features = 0;
    uint16_t cycleTypes = 0;
    uint32_t minCycleT = 0;
    uint16_t memorySize = 0;
    uint32_t nvCycleT = 0;
    uint8_t maxNotify = 0;
    uint16_t itkVer = 0;
};

// A resource block. The sections of transducer and function blocks are not read.
struct CPermanentBlock
{
    std::wstring blockType;
    uint16_t blockIndex = 0;
    uint16_t numberView4 = 0;
    uint16_t numberView3 = 0;
    uint16_t viewsIndex = 0;
    uint16_t profileRevision = 0;
    uint16_t profile = 0;
    uint16_t numOfParms = 0;
    uint32_t ddItem = 0;
    uint16_t executionTime = 0;
};

// The last entry of a channel list. The list is checked, not kept.
struct CVfdChannels
{
    uint16_t channelNumber = 0;
    std::wstring channel;
};

// The function-block application.
struct CFBAP
{
    std::map<uint8_t, CVfdOdDirectory> odDirectories;
    std::map<uint16_t, CPermanentBlock> permanentBlocks; // by block index
    std::map<uint8_t, CVfdResourceBlockDefaults> resourceBlockDefaults;
};
