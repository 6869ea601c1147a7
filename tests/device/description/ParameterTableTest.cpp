#include "Product.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/NumericParameter.h"
#include "tests/device/description/DescribedModule.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

#include <thread>

namespace {

using ParameterTable = DescribedModule;

// "name type [range format] label|help|unit handling"
std::wstring Describe(const CPrimitiveParameter& parameter)
{
    std::wstring text = parameter.GetName() + L" " + GetValueTypeName(parameter.GetValueType());
    if (const auto* number = dynamic_cast<const CNumericParameter*>(&parameter)) {
        for (const CNumericRange& range : number->GetRanges())
            text += Format(L" %.10g..%.10g", range.lower, range.upper);
        text += L" '" + number->GetFormat() + L"'";
    }
    return text + Format(L" %s|%s|%s %s", parameter.GetLabel(), parameter.GetHelp(), parameter.GetUnit(),
                         parameter.IsWritable() ? L"RW" : L"R");
}

// A memory that runs out of room at one parameter.
class CFailingMemory : public CVirtualMemory
{
public:
    CFailingMemory() : CVirtualMemory(nullptr, nullptr, L"Failing", false) {}

    CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override
    {
        if (id == 0x03100000)
            throw std::bad_alloc();
        return CVirtualMemory::AddParameter(std::move(parameter), id);
    }
};

// A memory in which segment 1's alarm word is missing, or answers as another kind of parameter.
class CMemoryWithoutAlarmWord : public CVirtualMemory
{
public:
    static constexpr ParameterId kWord = 0x02400000;
    static constexpr ParameterId kVoltage = 0x02100000;

    explicit CMemoryWithoutAlarmWord(bool missing)
        : CVirtualMemory(nullptr, nullptr, L"Broken", false), m_missing(missing)
    {}

    CParameterBase* GetParameter(ParameterId id) const override
    {
        return id == kWord && m_missing ? nullptr : CVirtualMemory::GetParameter(id);
    }
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) const override
    {
        if (id == kWord && m_missing)
            throw std::runtime_error("Parameter is unknown");
        return CVirtualMemory::GetPrimitiveParameter(id == kWord ? kVoltage : id);
    }

private:
    bool m_missing;
};

} // namespace

TEST_F(ParameterTable, KeepsTheLayoutOfStoredDataSets)
{
    EXPECT_EQ(memory.GetParameterCount(), 5197u);
    EXPECT_EQ(memory.GetBuffer(EBuffer::Primary).GetLength(), 19734u);

    const std::pair<uint32_t, uint32_t> offsets[] = {
        {0x01230001, 0},     {0x02AC0001, 249},   {0x02440001, 2004},  {0x032C0001, 2494},  {0x0EAC0001, 2876},
        {0x14AC0001, 16346}, {0x00000202, 18591}, {0x00000203, 18593}, {0x00000201, 18595}, {0x00001102, 19661},
        {0x00900001, 19663}, {0x00920003, 19685}, {0x00900013, 19733},
    };
    for (const auto& [id, offset] : offsets)
        EXPECT_EQ(memory.GetPrimitiveParameter(id).GetValueWrapper().GetOffset(), offset) << std::hex << id;

    // Covers the place, type and size of every value. If it changes, saved projects load wrong values.
    uint32_t fingerprint = 0;
    for (const CPrimitiveParameter* parameter : StoredOrder())
        for (uint32_t number : {parameter->GetIdentifier().value, static_cast<uint32_t>(parameter->GetValueType()),
                                parameter->GetValueSize()})
            fingerprint = fingerprint * 31 + number;
    EXPECT_EQ(fingerprint, 0x58C860E5u);
}

TEST_F(ParameterTable, GivesEachKindOfRowItsNameRangeKeysAndHandling)
{
    const std::pair<uint32_t, const wchar_t*> rows[] = {
        {0x01230008, L"DISTB____EXECUTION_PERIOD EUInt32 0..4294967295 '%u' "
                     L"execution_period|execution_period_help|blank RW"},
        {0x01050002, L"DISTB__MODE_BLK__ACTUAL EBitEnum8 || RW"},
        {0x01090001, L"DISTB__TRANSDUCER_DIRECTORY EUInt16 0..65535 '%u' blk_char|blk_char_help|blank RW"},
        {0x01090000, L"TRANSDUCER_DIRECTORY EFFValueArray transducer_directory_label|| RW"},
        {0x01100000, L"DISTB__MODULE_TEMPERATURE EInt16 -32768..1023 '%d' "
                     L"MODULE_TEMPERATURE_Label|MODULE_TEMPERATURE_Help|MODULE_TEMPERATURE_ConstantUnit R"},
        {0x03050002, L"ResourceBLK__MODE_BLK__ACTUAL EBitEnum8 actual_mode|actual_mode_help|blank R"},
        {0x03100000, L"ResourceBLK__RESTART EEnum8 restart_label|restart_help| RW"},
        {0x03280003, L"WRITE_ALM__TIME_STAMP EFFTimeValue time_stamp|time_stamp_help|blank R"},
        {0x032B0003, L"ResourceBLK__IDENTIFICATION_FIELDBUS__SOFTWARE_VERSION_FIELD EUInt16 0..65535 '%.4x' "
                     L"FIELDBUS_IDENT_SOFTWARE_VERSION_Label|FIELDBUS_IDENT_SOFTWARE_VERSION_Help|blank R"},
        {0x0F0F0000, L"SEGMENT_TAG EFFVisible SEGMENT_TAG_Label|SEGMENT_TAG_Help|blank RW"},
        {0x143F0004, L"DITB8__DEVICE_DATA_32__RETRANSMISSIONS_ EUInt16 0..65535 '%u' "
                     L"RETRANSMISSIONS__Label|RETRANSMISSIONS__Help|blank R"},
        {0x14AB0000, L"DITB8__DEVICE_32_RETRANSM_RATE_LIMIT EFloat -3.402823466e+038..3.402823466e+038 '%.5f' "
                     L"DEVICE_32_RETRANSM_RATE_LIMIT_Label|DEVICE_32_RETRANSM_RATE_LIMIT_Help|"
                     L"DEVICE_32_RETRANSM_RATE_LIMIT_ConstantUnit RW"},
        {0x00000603, L"DITB3_Short_to_shield +ve EUInt16 0..65535 '%u' "
                     L"SEGMENT_ALARMS_8192_BitEnumDescr|SEGMENT_ALARMS_8192_BitEnumHelp|blank R"},
        {0x00000639, L"DITB3__Device7_Device_removed EUInt16 0..65535 '%u' "
                     L"DEVICE_ALARMS_ELEM_7_128_BitEnumDescr|DEVICE_ALARMS_ELEM_7_128_BitEnumHelp|blank R"},
        {0x00900001, L"x3 EUInt32 '%u' || R"},
        {0x0090000E, L"DIS_FD_MAINT_MASK EBitEnum32 _FD_MAINT_MASK_Label|| RW"},
        {0x00900012, L"_FD_MAINT_PRI EUInt8 0..15 '%u' _FD_MAINT_PRI_Label|| RW"},
    };
    for (const auto& [id, expected] : rows)
        EXPECT_EQ(Describe(memory.GetPrimitiveParameter(id)), expected);
}

TEST_F(ParameterTable, ListsEntriesInTheirOrder)
{
    const struct
    {
        uint32_t id;
        size_t count, position;
        const wchar_t* entry;
    } lists[] = {
        {0x011C0000, 8, 2, L"8192 SET_MONITORED_SEGMENTS_8192_BitEnumDescr SET_MONITORED_SEGMENTS_8192_BitEnumHelp"},
        {0x01220000, 9, 8, L"128 SET_ALARMS_TO_LATCH_128_BitEnumDescr SET_ALARMS_TO_LATCH_128_BitEnumHelp"},
        {0x02400000, 21, 20,
         L"2147483648 SEGMENT_ALARMS_2147483648_BitEnumDescr SEGMENT_ALARMS_2147483648_BitEnumHelp"},
        {0x020D0001, 124, 32, L"64 status_uncertain_non_not_ltd status_uncertain_non_not_ltd_help"},
        {0x020D0001, 124, 123, L"227 status_good_cas_init_fs_const status_good_cas_init_fs_const_help"},
        {0x020B0000, 10, 8, L"24 software_err_label software_err_label"},
        {0x03060000, 16, 4, L"16 subcode_override subcode_override_help"},
        {0x031C0000, 3, 1, L"1 clear_faultstate clear_faultstate_off_help"},
        {0x0090000E, 10, 9, L"1024 _FD_MAINT_MASK_1024 _FD_MAINT_MASK_1024_Help"},
        {0x00920002, 5, 3, L"3 _FD_MAINT_ALM_ALARMSTATE_3 _FD_MAINT_ALM_ALARMSTATE_3_help"},
    };
    for (const auto& list : lists) {
        const auto entries = memory.Get<CListedValueParameter>(list.id).GetPossibleValues();
        ASSERT_EQ(entries.size(), list.count) << list.entry;
        const CPossibleEnumValue& entry = entries[list.position];
        EXPECT_EQ(Format(L"%u %s %s", entry.value, entry.GetLabel(), entry.GetHelp()), list.entry);
    }
}

TEST_F(ParameterTable, StartsBlockNumbersAtOneAndEnumerationsAtTheirFirstEntry)
{
    for (const CPrimitiveParameter* parameter : StoredOrder()) {
        if (const auto* number = dynamic_cast<const CNumericParameter*>(parameter)) {
            EXPECT_EQ(number->GetRawValue(), number->GetIdentifier().Block() == 0 ? 0 : 1) << number->GetName();
        }
    }
    const std::pair<uint32_t, uint32_t> values[] = {
        {0x020A0000, 100},
        {0x010B0000, 16},
        {0x030A0000, kManufacturerId},
        {0x030B0000, kDeviceTypeCode},
        {0x03100000, 0},
        {0x02050001, 0},
        {0x0090000A, 0},
    };
    for (const auto& [id, value] : values)
        EXPECT_EQ(memory.Get<CListedValueParameter>(id).GetValue(), value) << std::hex << id;

    auto& map = memory.Get<CBitEnumParameter>(0x0090000A);
    map.ApplyDefaultValue();
    EXPECT_EQ(map.GetValue(), 0x7FEu);
}

TEST_F(ParameterTable, EntersNamesInTheLookupExceptThoseOfFieldbusTypes)
{
    const INameLookup& names = services.GetLookupService();
    EXPECT_EQ(names.GetIDForName(L"DITB3__SEGMENT_VOLTAGE"), 0x0F100000u);
    EXPECT_EQ(names.GetIDForName(L"TEST_RW__VALUE_12"), 0x0308000Cu);
    EXPECT_EQ(names.GetIDForName(L"TAG_DESC"), 0x01020000u);
    EXPECT_FALSE(names.HasName(L"SEGMENT_TAG"));
    EXPECT_FALSE(names.HasName(L"_FD_MAINT_ALM_TIMESTAMP"));
}

TEST_F(ParameterTable, FillsAFurtherMemoryAlikeOnAnotherThreadAndUnaffectedByAddedEntries)
{
    memory.Get<CBitEnumParameter>(0x02050001).AddPossibleValue(0x10, L"mode_manual", L"mode_manual");

    CVirtualMemory copy(nullptr, nullptr, L"WorkingVM", false);
    std::thread([&] { CParameterInitializer(copy, nullptr, nullptr).Initialize(); }).join();

    EXPECT_TRUE(copy.GetBuffer(EBuffer::Primary) == memory.GetBuffer(EBuffer::Primary));
    EXPECT_EQ(copy.Get<CBitEnumParameter>(0x02050001).GetPossibleValueCount(), 2u);
}

TEST(ParameterTableFailure, IsLoggedOnceAndFailsTheStart)
{
    LogCapture log;
    CFailingMemory memory;
    EXPECT_NE(ERROR_OF(CParameterInitializerCustom<CParameterInitializer>(memory, nullptr, nullptr).Initialize()), 0);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(ParameterTableFailure, AlarmWordThatIsMissingOrOfAnotherKindFailsTheStart)
{
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "of another kind");
        LogCapture log;
        CMemoryWithoutAlarmWord memory(missing);
        EXPECT_NE(ERROR_OF(CParameterInitializerCustom<CParameterInitializer>(memory, nullptr, nullptr).Initialize()),
                  0);
        EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 1u);
        EXPECT_TRUE(memory.HasParameter(0x14AB0000));
        EXPECT_FALSE(memory.HasParameter(0x202));
    }
}
