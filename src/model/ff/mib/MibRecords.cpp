/*
 * Describes the management objects as one constant table, in which a row gives the object's
 * enumerator, its command offset and its fields with identifier, name and type. The constants and
 * small helpers ahead of the table build the types and the one generated field list, so that rows
 * read as plain data. GetMibRecords builds the table on its first call and hands out a view of it,
 * which GetMibRecord searches for a single row. Fields stand in wire order, so one that is moved
 * or left out shifts those behind it.
 */
#include "model/ff/mib/MibRecords.h"

#include <algorithm>

namespace {

// Marks a row without a read command of its own, such as StackCapabilities. It has to be negative
// because 0 is a real offset here, that of ObjectDictionaryHeader. Several rows carry it, so it
// cannot serve to look up a row.
constexpr int32_t kNoCommand = -1;

// The plain types set only the value type and leave length, elements and maximum at 0. A field
// that needs more spells its type out in the table, as ListControl does with a maximum of 1 and
// ChannelStates with 8 elements.
constexpr MibType kUInt8{EValueType::EUInt8};
constexpr MibType kUInt16{EValueType::EUInt16};
constexpr MibType kUInt32{EValueType::EUInt32};
constexpr MibType kBoolean{EValueType::EBoolean};
constexpr MibType kTime{EValueType::EFFTimeValue};
// The 32 counts octets, since this is a string. DeviceId and PdTag share the type.
constexpr MibType kName{EValueType::EFFVisible, 32};
// The length of a bit string counts bits, so 64 here takes as much room as Octets(8). Writing 8
// would describe a single octet.
constexpr MibType kFeatureBits{EValueType::EBitString, 64};

// Gives one octet string of the stated length, not an array: elements stays 0. LiveListStatusArray
// is thus a single value of 64 octets in spite of its name, while MaxTokenHoldTime sets both
// members and is 8 values of 128 octets each.
constexpr MibType Octets(uint32_t count)
{
    // The values follow the member order of MibType, so a new member placed ahead of length would
    // receive the count instead.
    return {EValueType::EOctetString, count};
}

// Makes a run of unnamed 16-bit fields with consecutive identifiers, both ends included:
// DirectoryWords(44, 65) gives 65 - 44 + 1 = 22 fields. A first identifier above the last gives an
// empty list. The run cannot grow at either end, because 43 and 66 already belong to other rows.
std::vector<MibField> DirectoryWords(uint32_t firstId, uint32_t lastId)
{
    std::vector<MibField> fields;
    // Counting upwards puts the fields in wire order, with identifier 44 at index 0 and 50 at
    // index 6.
    for (uint32_t id = firstId; id <= lastId; ++id)
        fields.push_back({id, {}, kUInt16});
    return fields;
}

} // namespace

// The table is a local static, so the first call builds it, and other threads that arrive
// meanwhile wait until it is complete. The span and references into it stay valid until the
// program shuts down. A name can recur, so only the identifier tells fields apart: SlotTime is 8
// in DlmeBasicInfo and 124 in DlmeLinkSettings. An array uses up two identifiers, which is why 111
// is left out before ChannelStates at 112, and 121 before MaxTokenHoldTime at 122.
std::span<const MibRecord> GetMibRecords()
{
    using enum EMibRecord;
    // clang-format off
    static const MibRecord records[] = {
        {StackCapabilities, kNoCommand, {
            {1, L"FasArTypeAndRoleSupported", Octets(8)},
            {2, L"MaxDlsapAddressesSupported", kUInt16},
            {3, L"MaxDlcepAddressesSupported", kUInt16},
            {4, L"DlcepDeliveryFeaturesSupported", kUInt8},
            {5, L"VersionOfNmSpecSupported", kUInt16},
            {6, L"AgentFunctionsSupported", kUInt16},
            {7, L"FmsFeaturesSupported", kFeatureBits}}},
        {VcrListControlVariable, 3, {{66, L"ListControl", {.type = EValueType::EUInt8, .maximum = 1}}}},
        {VcrListCharacteristics, 4, {
            {18, L"Version", kUInt32},
            {19, L"MaxEntries", kUInt16},
            {20, L"NumPermanentEntries", kUInt16},
            {21, L"NumCurrentlyConfigured", kUInt16},
            {22, L"FirstUnconfiguredEntry", kUInt16},
            {23, L"DynamicsSupportedFlag", kBoolean},
            {24, L"StatisticsSupported", Octets(2)},
            {25, L"NumOfStatisticsEntries", kUInt16}}},
        {VcrStaticEntry, 5, {
            {135, L"FasArTypeAndRole", Octets(2)},
            {136, L"FasDllLocalAddr", kUInt32},
            {137, L"FasDllConfiguredRemoteAddr", kUInt32},
            {138, L"FasDllSDAP", kUInt8},
            {139, L"FasDllMaxConfirmDelayOnConnect", kUInt16},
            {140, L"FasDllMaxConfirmDelayOnData", kUInt16},
            {141, L"FasDllMaxDlsduSize", kUInt16},
            {142, L"FasDllResidualActivitySupported", kBoolean},
            {143, L"FasDllTimelinessClass", Octets(2)},
            {144, L"FasDllPublisherTimeWindowSize", kUInt16},
            {145, L"FasDllPublisherSynchronizingDlcep", kUInt32},
            {146, L"FasDllSubscriberTimeWindowSize", kUInt16},
            {147, L"FasDllSubscriberSynchronizingDlcep", kUInt32},
            {148, L"FmsVfdId", kUInt32},
            {149, L"FmsMaxOutstandingServicesCalling", kUInt8},
            {150, L"FmsMaxOutstandingServicesCalled", kUInt8},
            {151, L"FmsFeaturesSupported", kFeatureBits}}},
        {VcrDynamicEntry, 6, {
            {152, L"FmsState", kUInt8},
            {153, L"FmsActualMaxOutstandingServicesCalling", kUInt8},
            {154, L"FmsActualMaxOutstandingServicesCalled", kUInt8},
            {155, L"FmsOutstandingServicesCounterCalling", kUInt8},
            {156, L"FmsOutstandingServicesCounterCalled", kUInt8},
            {157, L"FasState", kUInt8},
            {158, L"FasDllActualRemoteAddress", kUInt32},
            {159, L"FasDllMaxSendingQueueDepth", kUInt8},
            {160, L"FasDllMaxReceivingQueueDepth", kUInt8}}},
        {VcrStatisticsEntry, 7, {
            {161, L"VcrStaticEntryOdIndex", kUInt16},
            {162, L"ClearVcrStatistics", kBoolean},
            {163, L"FasNumOfAbortsCtr", kUInt16},
            {164, L"FasLocallyGeneratedLastAborted", kBoolean},
            {165, L"FasReasonLastAborted", kUInt16},
            {166, L"DllNumOfDtPdusSent", kUInt16},
            {167, L"DllNumOfDtPdusReceived", kUInt16},
            {168, L"DllNumOfDlDataTransferTimeoutFailures", kUInt16},
            {169, L"DllNumOfRcvrQuFullDlDataFailures", kUInt16}}},
        {DlmeBasicCharacteristics, kNoCommand, {
            {67, {}, kUInt8},
            {68, {}, kBoolean},
            {69, {}, kUInt8},
            {70, {}, Octets(8)}}},
        {DlmeBasicInfo, 9, {
            {8, L"SlotTime", kUInt16},
            {9, L"PerDlpduPhlOverhead", kUInt8},
            {10, L"MaxResponseDelay", kUInt8},
            {11, L"ThisNode", kUInt8},
            {12, L"ThisLink", kUInt16},
            {13, L"MinInterPduDelay", kUInt8},
            {14, L"TimeSyncClass", kUInt8},
            {15, L"PreambleExtension", kUInt8},
            {16, L"PostTransGapExtension", kUInt8},
            {17, L"MaxInterChanSignalSkew", kUInt8}}},
        {DlmeBasicStatistics, 10, {
            {71, L"NumOfDlpduTransmitted", kUInt32},
            {72, L"NumOfGoodDlpduReceived", kUInt32},
            {73, L"NumOfPartialReceivedDlpdu", kUInt32},
            {74, L"NumOfFcsFailures", kUInt32},
            {75, L"NumOfNodeTimeOffsetDiscontinuousChanges", kUInt32}}},
        {DlmeLinkMasterCapabilitiesVariable, kNoCommand, {{76, {}, Octets(2)}}},
        {PrimaryLinkMasterFlagVariable, 12, {{105, L"PrimaryLinkMasterFlag", kBoolean}}},
        {LiveListStatusArray, 13, {{120, L"LiveListStatusArray", Octets(64)}}},
        {MaxTokenHoldTime, kNoCommand, {
            {122, L"MaxTokenHoldTime", {.type = EValueType::EOctetString, .length = 128, .elements = 8}}}},
        {BootOperatFunctionalClass, 15, {{123, L"BootOperatFunctionalClass", kUInt8}}},
        {DlmeLinkMasterInfo, 16, {
            {77, L"MaxSchedulingOverhead", kUInt8},
            {78, L"DefMinTokenDelegTime", kUInt16},
            {79, L"DefTokenHoldTime", kUInt16},
            {80, L"TargetTokenRotTime", kUInt16},
            {81, L"LinkMaintTokHoldTime", kUInt16},
            {82, L"TimeDistributionPeriod", kUInt32},
            {83, L"MaximumInactivityToClaimLasDelay", kUInt16},
            {84, L"LasDatabaseStatusSpduDistributionPeriod", kUInt16}}},
        {DlmeLinkSettings, 17, {
            {124, L"SlotTime", kUInt16},
            {125, L"PerDlpduPhlOverhead", kUInt8},
            {126, L"MaxResponseDelay", kUInt8},
            {127, L"FirstUnpolledNodeId", kUInt8},
            {128, L"ThisLink", kUInt16},
            {129, L"MinInterPduDelay", kUInt8},
            {130, L"NumConsecUnpolledNodeId", kUInt8},
            {131, L"PreambleExtension", kUInt8},
            {132, L"PostTransGapExtension", kUInt8},
            {133, L"MaxInterChanSignalSkew", kUInt8},
            {134, L"TimeSyncClass", kUInt8}}},
        {DlmeLinkMasterStatistics, 18, {{104, L"NumLasRoleDelegOrClaimOrDelegTokenHoldTimeout", kUInt16}}},
        {LastValues, 19, {
            {96, L"FrameControlOctetN", Octets(2)},
            {97, L"AddressSubfieldsN", Octets(16)},
            {98, L"FrameControlOctetNminus1", Octets(2)},
            {99, L"AddressSubfieldsNminus1", Octets(16)},
            {100, L"FrameControlOctetNminus2", Octets(2)},
            {101, L"AddressSubfieldsNminus2", Octets(16)},
            {102, L"FrameControlOctetNminus3", Octets(2)},
            {103, L"AddressSubfieldsNminus3", Octets(16)}}},
        {LinkScheduleActivation, 20, {{170, L"LinkScheduleActivation", kUInt16}}},
        {LinkScheduleListCharacteristics, 21, {
            {171, L"NumOfSchedules", kUInt8},
            {172, L"NumOfSubSchedulesPerSchedule", kUInt8},
            {173, L"ActiveScheduleVersion", kUInt16},
            {174, L"ActiveScheduleOdIndex", kUInt16},
            {175, L"ActiveScheduleStartingTime", kTime}}},
        {ScheduleDescriptor, 22, {
            {176, L"Version", kUInt16},
            {177, L"MacrocycleDuration", kUInt32},
            {178, L"TimeResolution", kUInt16}}},
        {ChannelStates, 23, {{112, L"ChannelStates", {.type = EValueType::EUInt8, .elements = 8}}}},
        {PlmeBasicInfo, 25, {
            {113, L"InterfaceMode", kUInt8},
            {114, L"LoopBackMode", kUInt8},
            {115, L"XmitEnabled", kUInt8},
            {116, L"RcvEnabled", kUInt8},
            {117, L"PreferredReceiveChannel", kUInt8},
            {118, L"MediaTypeSelected", kUInt8},
            {119, L"ReceiveSelect", kUInt8}}},
        {PlmeBasicCharacteristics, kNoCommand, {
            {106, {}, Octets(2)},
            {107, {}, Octets(16)},
            {108, {}, kUInt16},
            {109, {}, kUInt8},
            {110, {}, kUInt8}}},
        {MmeWireStatistics, 26, {
            {179, L"ChannelNumber", kUInt8},
            {180, L"TotalGoodMsgsSent", kUInt32},
            {181, L"TotalGoodMsgsRcvd", kUInt32},
            {182, L"NumOfJabberFaults", kUInt16},
            {183, L"NumOfInternAndJabberFaults", kUInt16},
            {184, L"NumEndActivityBeforeEndData", kUInt16}}},
        {CurrentTime, 27, {{185, L"CurrentTime", kTime}}},
        {TimeLastReceived, 28, {{186, L"TimeLastReceived", kTime}}},
        {DeviceId, 29, {{187, L"DeviceId", kName}}},
        {PdTag, 30, {{188, L"PdTag", kName}}},
        {FbStartEntry, 31, {
            {189, L"StartTimeOffset", kUInt32},
            {190, L"FbObjectIndex", kUInt16},
            {191, L"VfdRef", kUInt32}}},
        {ObjectDictionaryHeader, 0, {
            {26, L"Index", kUInt16},
            {27, L"ObjectCode", kUInt8},
            {28, L"RomRamFlag", kUInt8},
            {29, L"NameLength", kUInt8},
            {30, L"AccessProtectionSupported", kUInt8},
            {31, L"VersionOd", kUInt16},
            {32, L"LocalAddressOdOdes", kUInt32},
            {33, L"StOdLength", kUInt16},
            {34, L"LocalAddressStOd", kUInt32},
            {35, L"FirstIndexSOd", kUInt16},
            {36, L"SOdLength", kUInt16},
            {37, L"LocalAddressSOd", kUInt32},
            {38, L"FirstIndexDvOd", kUInt16},
            {39, L"DvOdLength", kUInt16},
            {40, L"LocalAddressDvOd", kUInt32},
            {41, L"FirstIndexDpOd", kUInt16},
            {42, L"DpOdLength", kUInt16},
            {43, L"LocalAddressDpOd", kUInt32}}},
        {NMAObjectDirectory, kNoCommand, DirectoryWords(44, 65)},
    };
    // clang-format on
    return records;
}

// Compares row by row from the start, so the table need not follow the order of EMibRecord. The
// record must have a row, as each enumerator now does; a new enumerator needs its row before
// anyone asks for it. Callers may keep the reference, because the table is static.
const MibRecord& GetMibRecord(EMibRecord record)
{
    // The iterator may outlive the temporary span, which only refers to the rows and does not own
    // them.
    return *std::ranges::find(GetMibRecords(), record, &MibRecord::record);
}
