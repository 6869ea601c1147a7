/*
 * Describes the field-diagnostics parameters as one table of identifiers and rows. Small helpers
 * give the rows their keys, defaults and enumeration entries, and Placeholder fills in members
 * without a named parameter. The table holds members of two records, the values and the alarm,
 * with the alarm's five rows standing between members 7 and 8 of the values.
 */
#include "base/text/Format.h"
#include "device/description/BlockTables.h"

using namespace FieldDiagnostics;
using enum ERowAccess;
using Row = ParameterRow;

namespace {

// Unlike the blocks' numbers, these have no range and start at 0.
constexpr DataType kByte{EValueType::EUInt8};
constexpr DataType kWord{EValueType::EUInt16};
constexpr DataType kLong{EValueType::EUInt32};

// Bits 1 to 10. It bounds the entries that Conditions makes and is the default of the map and the
// mask.
constexpr uint32_t kAllConditions = 0x7FE;

Row Named(const std::wstring& name, DataType type, ERowAccess access)
{
    return Row(name, type, access).Keys(name + L"_Label", {}).NoUnit().Default({});
}

// Takes up the bytes of a category that the module does not use.
FieldDiagnosticsRow Placeholder(uint32_t member, std::wstring name, DataType type, ERowAccess access)
{
    return {kValues.WithMember(member), Row(std::move(name), type, access).Keys({}, {}).NoUnit()};
}

Row Conditions(const std::wstring& name, const std::wstring& keyStem, ERowAccess access)
{
    EntryList entries;
    // Stops at the first bit outside the mask, here 0x800, after ten entries from 2 to 1024. A gap
    // in the mask would end the list early.
    for (uint32_t bit = 2; bit & kAllConditions; bit <<= 1)
        entries.emplace_back(bit, Format(L"%s_%u", keyStem, bit), Format(L"%s_%u_Help", keyStem, bit));
    // Keys is called again with the stem because name and stem can differ, as they do for the mask
    // row.
    return Named(name, Type::kBits32, access).Keys(keyStem + L"_Label", {}).Entries(std::move(entries));
}

Row States(const std::wstring& name, uint32_t count, ERowAccess access)
{
    EntryList entries;
    // The count includes state 0, so a count of 3 gives the states 0 to 2.
    for (uint32_t state = 0; state < count; ++state)
        entries.emplace_back(state, Format(L"%s_%u", name, state), Format(L"%s_%u_help", name, state));
    return Named(name, Type::kEnum8, access).Entries(std::move(entries));
}

} // namespace

const std::vector<FieldDiagnosticsRow>& FieldDiagnosticsTable()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A placeholder's member number is independent of the number in its name: x3 is member 1 and
    // x7 is member 8.
    static const std::vector<FieldDiagnosticsRow> table{
        Placeholder(1, L"x3", kLong, Read),
        Placeholder(2, L"x2", kLong, Read),
        {kActive, Conditions(L"_FD_MAINT_ACTIVE", L"_FD_MAINT_ACTIVE", Read)},
        Placeholder(4, L"x4", kLong, Read),
        Placeholder(5, L"x5", kWord, Read),
        {kVersion, Named(L"_FD_VER", kWord, Read)},
        {kAlarmUnacknowledged, States(L"_FD_MAINT_ALM_UNACKNOWLEDGED", 3, ReadWrite)},
        {kAlarmState, States(L"_FD_MAINT_ALM_ALARMSTATE", 5, Read)},
        {kAlarmTimeStamp, Named(L"_FD_MAINT_ALM_TIMESTAMP", Type::kTimeValue, Read)},
        {kAlarmSubcode, Named(L"_FD_MAINT_ALM_SUBCODE", kLong, Read)},
        {kAlarmValue, Named(L"_FD_MAINT_ALM_VALUE", kByte, Read)},
        Placeholder(8, L"x7", kLong, ReadWrite),
        Placeholder(9, L"x8", kLong, ReadWrite),
        {kMap, Conditions(L"_FD_MAINT_MAP", L"_FD_MAINT_MAP", ReadWrite).Default(kAllConditions)},
        Placeholder(11, L"x10", kLong, ReadWrite),
        Placeholder(12, L"x11", kLong, ReadWrite),
        Placeholder(13, L"x12", kLong, ReadWrite),
        {kMask, Conditions(L"DIS_FD_MAINT_MASK", L"_FD_MAINT_MASK", ReadWrite).Default(kAllConditions)},
        Placeholder(15, L"x14", kLong, ReadWrite),
        Placeholder(16, L"x15", kByte, ReadWrite),
        Placeholder(17, L"x16", kByte, ReadWrite),
        {kPriority, Named(L"_FD_MAINT_PRI", kByte.Within(0, 15), ReadWrite)},
        Placeholder(19, L"x18", kByte, ReadWrite),
    };
    return table;
}
