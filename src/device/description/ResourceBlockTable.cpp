#include "Product.h"
#include "base/text/Format.h"
#include "device/description/BlockTables.h"
#include "device/description/StandardObjects.h"

using namespace Resource;
using namespace Type;
using enum ERowAccess;
using Row = ParameterRow;

namespace {

ObjectRow TestReadWrite()
{
    const auto value = [](unsigned member, DataType type, std::wstring_view label) -> Row {
        return Row(Format(L"VALUE_%u", member), type, ReadWrite).Label(label);
    };
    std::vector<Row> members{
        value(1, kUInt8, L"test_boolean"),
        value(2, kInt8, L"test_integer8"),
        value(3, kInt16, L"test_integer16"),
        value(4, kInt32, L"test_integer32"),
        value(5, kUInt8, L"test_unsigned8"),
        value(6, kUInt16, L"test_unsigned16"),
        value(7, kUInt32, L"test_unsigned32"),
        value(8, kFloat, L"test_float"),
        value(9, kVisible32, L"test_visible_string"),
        value(10, Octets(32), L"test_octet_string"),
        value(11, {EValueType::EFFDateAndTime}, L"test_date").Unprefixed(),
        value(12, {EValueType::ETime}, L"test_time").Unprefixed(),
        value(13, {EValueType::EFFDuration}, L"test_time_diff").Unprefixed(),
        value(14, {EValueType::EBitString, 16}, L"test_bitstring"),
        value(15, kTimeValue, L"test_dll_time").Unprefixed(),
    };
    return {kTestReadWrite, L"TEST_RW", std::move(members)};
}

ObjectRow GrantDeny()
{
    const auto rights = [](std::wstring name, const std::vector<EntryKeys>& keys) -> Row {
        return Row(std::move(name), kBits8, ReadWrite).LowerCaseLabel(L"").Entries(Bits(keys));
    };
    std::vector<Row> members{
        rights(L"GRANT", {L"grant_program", L"grant_tune", L"grant_alarm", L"grant_local"}),
        rights(L"DENY", {L"deny_program", L"deny_tune", L"deny_alarm", L"deny_local"}),
    };
    return {kGrantDeny, L"GRANT_DENY", std::move(members)};
}

// The resource block has two of the sixteen standard alarms: the discrete one and the block alarm.
EntryList SummaryBits(std::wstring_view stem)
{
    EntryList list;
    for (unsigned bit : {0u, 7u}) {
        const std::wstring key = Format(L"%s_summ_%u", stem, bit);
        list.emplace_back(1u << bit, key, HelpKeyOf(key));
    }
    return list;
}

ObjectRow AlarmSummary()
{
    std::vector<Row> members{
        Row(L"CURRENT", kBits16, Read).Label(L"current_summary_label").Entries(SummaryBits(L"curr")),
        Row(L"UNACKNOWLEDGED", kBits16, Read).Label(L"unacked_summary_label").Entries(SummaryBits(L"unack")),
        Row(L"UNREPORTED", kBits16, Read).Label(L"unreported_summary_label").Entries(SummaryBits(L"unrep")),
        Row(L"DISABLED", kBits16, ReadWrite).Label(L"disabled_summary_label").Entries(SummaryBits(L"disab")),
    };
    return {kAlarmSummary, L"ALARM_SUM", std::move(members)};
}

// An enumeration whose value 0 is "uninitialized".
Row States(std::wstring name, ERowAccess access, std::vector<EntryKeys> keys)
{
    keys.insert(keys.begin(), L"uninitialized");
    return StandardRow(std::move(name), kEnum8, access).Entries(Values(keys));
}

// An enumeration that knows this module's value only.
Row Identity(const std::wstring& name, DataType type, uint32_t value, CSharedText helpKey)
{
    return StandardRow(name, type, Read).Entries({{value, Format(L"%s_%u_EnumDescr", name, value), helpKey}});
}

void AppendIdentityAndCapabilities(BlockTable& table)
{
    const EntryList hardware = Bits(
        {L"hardware_scalar_input", L"hardware_scalar_output", L"hardware_discrete_input", L"hardware_discrete_output"});
    const EntryList features =
        Bits({L"feature_unicode", L"feature_report", L"feature_faultstate", L"feature_soft_write",
              L"feature_hard_write", L"feature_out_readback", L"feature_direct_write", L"feature_bypass_auto"});
    const EntryList cycles = Bits({L"block_scheduled", L"block_completion", L"block_manufacturer"});
    const std::vector<EntryKeys> states{L"state_restart", L"state_init",    L"state_linking",
                                        L"state_online",  L"state_standby", L"state_failure"};
    const std::vector<EntryKeys> restarts{L"restart_run", L"restart_resource", L"restart_defaults",
                                          L"restart_processor"};
    table += {
        {kState, States(L"RS_STATE", Read, states).NoUnit()},
        TestReadWrite(),
        {kDdResource, StandardRow(L"DD_RESOURCE", kVisible32, Read).Unprefixed()},
        {kManufacturer, Identity(L"MANUFAC_ID", kEnum32, kManufacturerId, L"mfr_id_help")},
        {kDeviceType, Identity(L"DEV_TYPE", kEnum16, kDeviceTypeCode, L"blank")},
        {kDeviceRevision, StandardRow(L"DEV_REV", kUInt8, Read)},
        {kDdRevision, StandardRow(L"DD_REV", kUInt8, Read)},
        GrantDeny(),
        {kHardwareTypes, StandardRow(L"HARD_TYPES", kBits16, Read).Entries(hardware)},
        {kRestart, States(L"RESTART", ReadWrite, restarts).NoUnit()},
        {kFeatures, StandardRow(L"FEATURES", kBits16, Read).Entries(features)},
        {kFeatureSelection, StandardRow(L"FEATURE_SEL", kBits16, ReadWrite).Entries(features)},
        {kCycleType, StandardRow(L"CYCLE_TYPE", kBits16, Read).Entries(cycles)},
        {kCycleSelection, StandardRow(L"CYCLE_SEL", kBits16, ReadWrite).Entries(cycles)},
        {kMinCycleTime, StandardRow(L"MIN_CYCLE_T", kUInt32, Read).OwnUnit()},
        {kMemorySize, StandardRow(L"MEMORY_SIZE", kUInt16, Read).Unit(L"kilobytes")},
        {kNvCycleTime, StandardRow(L"NV_CYCLE_T", kUInt32, Read).OwnUnit()},
        {kFreeSpace, StandardRow(L"FREE_SPACE", kFloat.Within(0, 100), Read).Unit(L"percent")},
        {kFreeTime, StandardRow(L"FREE_TIME", kFloat.Within(0, 100), Read).Unit(L"percent")},
    };
}

void AppendFaultsAndAlarms(BlockTable& table)
{
    const EntryKeys isClear(L"clear_faultstate", L"clear_faultstate_off_help");
    const EntryKeys isActive(L"active", L"active_faultstate_help");
    const EntryKeys off(L"off", L"clear_faultstate_off_help");
    table += {
        {kShedRemoteCascade, StandardRow(L"SHED_RCAS", kUInt32, ReadWrite).OwnUnit()},
        {kShedRemoteOut, StandardRow(L"SHED_ROUT", kUInt32, ReadWrite).OwnUnit()},
        {kFaultState, States(L"FAULT_STATE", Read, {isClear, isActive})},
        {kSetFaultState, States(L"SET_FSTATE", ReadWrite, {L"faultstate_off", L"faultstate_set"}).NoUnit()},
        {kClearFaultState, States(L"CLR_FSTATE", ReadWrite, {off, L"clear_faultstate"})},
        {kMaxNotify, StandardRow(L"MAX_NOTIFY", kUInt8, Read)},
        {kLimitNotify, StandardRow(L"LIM_NOTIFY", kUInt8, ReadWrite)},
        {kConfirmTime, StandardRow(L"CONFIRM_TIME", kUInt32, ReadWrite).OwnUnit()},
        {kWriteLock, States(L"WRITE_LOCK", ReadWrite, {L"write_not_locked", L"write_locked"}).NoUnit()},
        UpdateEvent(kUpdateEvent),
        BlockAlarm(kBlockAlarm),
        AlarmSummary(),
        {kAcknowledgeOption, StandardRow(L"ACK_OPTION", kBits16, ReadWrite).Entries(SummaryBits(L"disab"))},
        {kWritePriority, StandardRow(L"WRITE_PRI", kUInt8.Within(0, 15), ReadWrite)},
        Alarm(kWriteAlarm, L"WRITE_ALM",
              Row(L"VALUE", kEnum8, Read).Label(L"discrete_value").Entries(DiscreteStates())),
        {kItkVersion, StandardRow(L"ITK_VER", kUInt16, Read)},
    };
}

void AppendIdentification(BlockTable& table)
{
    const auto field = [](std::wstring_view processor, const std::wstring& stem, DataType type) -> Row {
        return Row(stem + L"_FIELD", type, Read).KeyStem(Format(L"%s_IDENT_%s", processor, stem));
    };
    std::vector<Row> measurement{
        Row(L"PRODUCT_ID", kUInt16, Read).KeyStem(L"MEASUREMENT_IDENT_PRODUCT_ID"),
        field(L"MEASUREMENT", L"SERIAL_NUMBER", kUInt32).DisplayFormat(L"%x"),
        field(L"MEASUREMENT", L"HW_REVISION", kUInt16).DisplayFormat(L"%.4x"),
        field(L"MEASUREMENT", L"SOFTWARE_VERSION", kUInt16).DisplayFormat(L"%.4x"),
        field(L"MEASUREMENT", L"FIRMWARE_CRC", kUInt16).DisplayFormat(L"%x"),
    };
    std::vector<Row> fieldbus{
        field(L"FIELDBUS", L"SERIAL_NUMBER", kUInt32),
        field(L"FIELDBUS", L"HW_REVISION", kUInt16),
        field(L"FIELDBUS", L"SOFTWARE_VERSION", kUInt16).DisplayFormat(L"%.4x"),
        field(L"FIELDBUS", L"FIRMWARE_CRC", kUInt16),
    };
    table.emplace_back(kMeasurementIdentification, L"IDENTIFICATION_MEASUREMENT", std::move(measurement));
    table.emplace_back(kFieldbusIdentification, L"IDENTIFICATION_FIELDBUS", std::move(fieldbus));
}

BlockTable BuildTable()
{
    BlockTable table =
        BlockHeader(kBlockRecord, Row(L"ACTUAL", kBits8, Read).Label(L"actual_mode").Entries(ModeBits()));
    AppendIdentityAndCapabilities(table);
    AppendFaultsAndAlarms(table);
    AppendIdentification(table);
    return table;
}

} // namespace

const BlockTable& ResourceBlockTable()
{
    static const BlockTable table = BuildTable();
    return table;
}
