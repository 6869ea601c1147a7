/*
 * Builds the rows and objects that several block tables share. TransducerHeader calls BlockHeader
 * and appends its own objects, and a block table then appends to what it returns. Alarms are
 * layered in the same way, with BlockAlarm supplying the value row that Alarm puts behind its
 * common members. The functions keep no state and return by value, so each caller owns its table
 * and may extend it freely.
 */
#include "device/description/StandardObjects.h"

using namespace Type;
using enum ERowAccess;
using Row = ParameterRow;

namespace {

// Passes an empty suffix where StandardRow passes _label, so the label key of DD_ITEM is dd_item
// and not dd_item_label.
Row Member(std::wstring name, DataType type, ERowAccess access)
{
    return Row(std::move(name), type, access).LowerCaseLabel(L"");
}

// Limits can be written even where the value they belong to is read-only, so the access is fixed
// here and not left to the caller.
Row LimitRow(std::wstring name, DataType type)
{
    return Row(std::move(name), type, ReadWrite).OwnUnit();
}

ObjectRow BlockRecord(ObjectRow::Index index)
{
    // The members are stored in reading order, left to right and then down: BLOCK_TAG, DD_MEMBER,
    // DD_ITEM and so on. Keep that order when adding or reformatting. BLOCK_TAG, EXECUTION_PERIOD
    // and NEXT_FB_TO_EXECUTE are the writable ones.
    std::vector<Row> members{
        Member(L"BLOCK_TAG", kVisible32, ReadWrite), Member(L"DD_MEMBER", kUInt32, Read),
        Member(L"DD_ITEM", kUInt32, Read),           Member(L"DD_REVIS", kUInt16, Read),
        Member(L"PROFILE", kUInt16, Read),           Member(L"PROFILE_REVISION", kUInt16, Read),
        Member(L"EXECUTION_TIME", kUInt32, Read),    Member(L"EXECUTION_PERIOD", kUInt32, ReadWrite),
        Member(L"NUM_OF_PARAMS", kUInt16, Read),     Member(L"NEXT_FB_TO_EXECUTE", kUInt16, ReadWrite),
        Member(L"VIEWS_INDEX", kUInt16, Read),       Member(L"NUMBER_VIEW_3", kUInt8, Read),
        Member(L"NUMBER_VIEW_4", kUInt8, Read),
    };
    return {index, L"", std::move(members), EObjectKind::BlockRecord};
}

ObjectRow Directory(ObjectRow::Index index, const std::wstring& name, DataType elementType, CSharedText labelKey)
{
    // Both rows have the object's name but different types: the first has the type of an element,
    // the second an array type. Only the second uses labelKey; the first has the fixed label
    // blk_char.
    std::vector<Row> rows{
        Row(name, elementType, Unstated).Label(L"blk_char"),
        Row(name, {EValueType::EFFValueArray, 1}, Unstated).Keys(labelKey, {}).NoUnit().Unprefixed(),
    };
    return {index, name, std::move(rows), EObjectKind::Array};
}

} // namespace

Row StandardRow(std::wstring name, DataType type, ERowAccess access)
{
    return Row(std::move(name), type, access).LowerCaseLabel(L"_label");
}

BlockTable BlockHeader(ObjectRow::Index blockRecord, Row actualMode)
{
    using namespace Standard;
    // The order is TARGET, ACTUAL, PERMITTED, NORMAL, so the caller's row must land in second
    // place. TARGET and NORMAL share one list of mode bits, while PERMITTED has its own.
    std::vector<Row> modes{
        Row(L"TARGET", kBits8, ReadWrite).Label(L"target_mode").Entries(ModeBits()),
        std::move(actualMode),
        Row(L"PERMITTED", kBits8, ReadWrite).Label(L"permitted_mode").Entries(PermittedModeBits()),
        Row(L"NORMAL", kBits8, ReadWrite).Label(L"normal_mode").Entries(ModeBits()),
    };
    // An entry with two parts is a single parameter, and one with three, such as MODE_BLK, is an
    // object with a name and member rows. ALERT_KEY starts at 1, so 0 is out of its range.
    return {
        BlockRecord(blockRecord),
        {kStaticRevision, StandardRow(L"ST_REV", kUInt16, Read)},
        {kTagDescription, StandardRow(L"TAG_DESC", Octets(32), ReadWrite).Unprefixed()},
        {kStrategy, StandardRow(L"STRATEGY", kUInt16, ReadWrite)},
        {kAlertKey, StandardRow(L"ALERT_KEY", kUInt8.Within(1, 255), ReadWrite)},
        {kMode, L"MODE_BLK", std::move(modes)},
        {kBlockError, StandardRow(L"BLOCK_ERR", kBits16, Read).Entries(BlockErrorBits())},
    };
}

BlockTable TransducerHeader(ObjectRow::Index blockRecord)
{
    using namespace Transducer;
    // Which modes a transducer can be in depends on the edition, so the device model completes ACTUAL.
    BlockTable table = BlockHeader(blockRecord, Row(L"ACTUAL", kBits8, Unstated).Keys({}, {}).NoUnit());
    // Status and value are both kEnum8, but each has its own list of entries, so the two must not
    // be swapped.
    std::vector<Row> primaryValue{
        Row(L"STATUS", kEnum8, Read).Keys(L"status_label", L"status_contained_help").Entries(StatusValues()),
        Row(L"VALUE", kEnum8, Read).Label(L"discrete_contained").NoUnit().Entries(DiscreteStates()),
    };
    // The two directories differ in element size: TRANSDUCER_DIRECTORY holds 16-bit elements and
    // COLLECTION_DIRECTORY 32-bit ones.
    table += {
        UpdateEvent(kUpdateEvent),
        BlockAlarm(kBlockAlarm),
        Directory(kDirectory, L"TRANSDUCER_DIRECTORY", kUInt16, L"transducer_directory_label"),
        {kType, StandardRow(L"TRANSDUCER_TYPE", kEnum16, Read).NoUnit().Entries(TransducerTypes())},
        {kError, StandardRow(L"XD_ERROR", kEnum8, Read).Entries(TransducerErrors())},
        Directory(kCollectionDirectory, L"COLLECTION_DIRECTORY", kUInt32, L"collection_directory_label"),
        {kPrimaryValue, L"PRIMARY_VALUE_D", std::move(primaryValue)},
    };
    return table;
}

ObjectRow UpdateEvent(ObjectRow::Index index)
{
    // UNACKNOWLEDGED is written out in full because its help key is one of its own, which Member
    // has no argument for. It is read-only here but writable in Alarm.
    std::vector<Row> members{
        Row(L"UNACKNOWLEDGED", kEnum8, Read)
            .Keys(L"unacknowledged", L"unacknowledged_evt_help")
            .Entries(AcknowledgementStates()),
        Member(L"UPDATE_STATE", kEnum8, Read).Entries(UpdateStates()),
        Member(L"TIME_STAMP", kTimeValue, Read).Unprefixed(),
        Member(L"STATIC_REVISION", kUInt16, Read),
        Member(L"RELATIVE_INDEX", kUInt16, Read),
    };
    return {index, L"UPDATE_EVT", std::move(members)};
}

ObjectRow Alarm(ObjectRow::Index index, std::wstring name, Row value)
{
    // The caller's row comes last, after the four members that all alarms share. Its unit is
    // dropped here, so a caller sets only name, type, access and keys.
    std::vector<Row> members{
        Member(L"UNACKNOWLEDGED", kEnum8, ReadWrite).Entries(AcknowledgementStates()),
        Member(L"ALARM_STATE", kEnum8, Read).Entries(AlarmStates()),
        Member(L"TIME_STAMP", kTimeValue, Read).Unprefixed(),
        Member(L"SUB_CODE", kEnum16, Read).Entries(SubCodes()),
        std::move(value).NoUnit(),
    };
    return {index, std::move(name), std::move(members)};
}

ObjectRow BlockAlarm(ObjectRow::Index index)
{
    return Alarm(index, L"BLOCK_ALM", Row(L"VALUE", kUInt8, Read).Keys(L"value_label", L"alm_value_help"));
}

std::vector<Row> HighLimits(const std::wstring& stem, DataType type)
{
    return {LimitRow(stem + L"_HIGH_HIGH_LIMIT", type), LimitRow(stem + L"_HIGH_LIMIT", type)};
}

std::vector<Row> AllLimits(const std::wstring& stem, DataType type)
{
    // The limits run from the highest to the lowest: for SEGMENT_VOLTAGE they are HIGH_HIGH, HIGH,
    // LOW, LOW_LOW. The first two come from HighLimits, so a change of order there changes this
    // list too.
    std::vector<Row> limits = HighLimits(stem, type);
    limits.push_back(LimitRow(stem + L"_LOW_LIMIT", type));
    limits.push_back(LimitRow(stem + L"_LOW_LOW_LIMIT", type));
    return limits;
}

Row TriggerWord(std::wstring name, ERowAccess access)
{
    // First and last bit are the same, which narrows the span to one bit. The bit is defined for
    // the system block, but the segment table uses this function for its acknowledge words as
    // well.
    return Row(std::move(name), kBits16, access).OwnBits(System::kTriggerBit, System::kTriggerBit);
}
