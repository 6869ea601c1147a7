// The objects of a device's management information base that the DTM mirrors, field by field in wire order. Constant
// data, for any thread.
#pragma once

#include "model/parameters/ParameterId.h"
#include "model/parameters/ValueType.h"

#include <span>
#include <string_view>
#include <vector>

enum class EMibRecord
{
    // Network management
    StackCapabilities,
    VcrListControlVariable,
    VcrListCharacteristics,
    VcrStaticEntry,
    VcrDynamicEntry,
    VcrStatisticsEntry,
    DlmeBasicCharacteristics,
    DlmeBasicInfo,
    DlmeBasicStatistics,
    DlmeLinkMasterCapabilitiesVariable,
    PrimaryLinkMasterFlagVariable,
    LiveListStatusArray,
    MaxTokenHoldTime,
    BootOperatFunctionalClass,
    DlmeLinkMasterInfo,
    DlmeLinkSettings,
    DlmeLinkMasterStatistics,
    LastValues,
    LinkScheduleActivation,
    LinkScheduleListCharacteristics,
    ScheduleDescriptor,
    ChannelStates,
    PlmeBasicInfo,
    PlmeBasicCharacteristics,
    MmeWireStatistics,
    // System management
    CurrentTime,
    TimeLastReceived,
    DeviceId,
    PdTag,
    FbStartEntry,
    // Directories
    ObjectDictionaryHeader,
    NMAObjectDirectory,
};

struct MibType
{
    EValueType type;
    // Of a string, in octets; of a bit string, in bits.
    uint32_t length = 0;
    // Above 0 for an array of such values. The identifier before the array's belongs to its element parameter.
    uint16_t elements = 0;
    // Above 0 for a number with a range.
    uint8_t maximum = 0;
};

struct MibField
{
    ParameterId id;
    // Empty for a field that nobody asks for.
    std::wstring_view name;
    MibType type;
};

struct MibRecord
{
    EMibRecord record;
    // Tells the record's read command from the others.
    int32_t commandOffset;
    std::vector<MibField> fields;
};

std::span<const MibRecord> GetMibRecords();
const MibRecord& GetMibRecord(EMibRecord record);
