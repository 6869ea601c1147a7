#include "device/description/KWZDataModel.h"

#include "base/errors/Guard.h"
#include "model/parameters/EnumParameter.h"
#include "tests/device/description/DescribedModule.h"

#include <set>

namespace {

class DataModel : public DescribedModule
{
protected:
    const CKWZDataModel& plain = CKWZDataModel::Of(false);
    const CKWZDataModel& strale = CKWZDataModel::Of(true);
};

// "identifier:flags" for each row, in hexadecimal.
std::wstring Rows(std::span<const AlarmRecord> group)
{
    std::wstring text;
    for (const AlarmRecord& record : group)
        text += Format(L"%s%X:%X", text.empty() ? L"" : L" ", record.paramId.value, record.flags);
    return text;
}

std::wstring Limits(const AlarmRecord& record)
{
    const auto& [low, lowLow, high, highHigh] = record.limitIds;
    return Format(L"%X %X %X %X in %X", low.value, lowLow.value, high.value, highHigh.value,
                  record.limitsRecordId.value);
}

} // namespace

TEST_F(DataModel, ListsTheRowsOfEachPageInOrder)
{
    EXPECT_EQ(Rows(plain.GetAlertLimitBindingParameters(2, 0)),
              L"E050002:80 E050001:80 E050003:80 E050004:80 E0E0000:100 E0F0000:41 E100000:801 E180000:1 E190000:21 "
              L"E1A0000:1 E1B0000:1 E1C0000:21 E1D0000:1 E1E0000:9 E1F0000:1 E420000:200 E430000:80 E110000:1 "
              L"E120000:1 E130000:1 E140000:1 E150000:1 E160000:1 E170000:1 401:2 402:2 403:2");
    EXPECT_EQ(Rows(plain.GetAlertLimitBindingParameters(8, 32)),
              L"143F0001:21 143F0002:41 143F0003:801 143F0004:9 143F0005:1 143F0007:12 143F0008:12 1101:2 1102:2");
    EXPECT_EQ(Rows(plain.GetAlertLimitBindingParameters(10, 0)),
              L"1050002:480 1050001:480 1050003:480 1050004:480 10E0000:801 10F0000:1 1100000:1 1120000:200 1130000:80 "
              L"11A0000:600 11C0000:480 11D0000:480 1220000:480");

    const std::wstring resource =
        L"3050002:80 3050001:80 3050003:80 3050004:80 30A0000:1 30B0000:1 30C0000:1 30D0000:1 3100000:100 3290000:1 "
        L"32A0001:1 32A0002:1 32A0003:1 32A0004:1 32A0005:1 32B0001:1 32B0002:1 32B0003:1 32B0004:1";
    EXPECT_EQ(Rows(plain.GetAlertLimitBindingParameters(9, 0)), resource);
    EXPECT_EQ(Rows(strale.GetAlertLimitBindingParameters(9, 0)), resource + L" 90000A:80 90000E:80 900012:1000");
    EXPECT_EQ(Rows(strale.GetAlertLimitBindingParameters(9, 1)),
              L"900007:1 900003:80 920000:2000 920001:100 920002:100 920003:1 920004:1 920005:1");
    EXPECT_TRUE(strale.GetAlertStatusBindingParameters(9, 1).empty());
    EXPECT_EQ(plain.GetAlarmTable().size(), 266u);
    EXPECT_EQ(strale.GetAlarmBitTable().size(), 267u);
}

TEST_F(DataModel, BindsLimitsTooltipsAndBitsToTheirRoles)
{
    const struct
    {
        uint32_t id;
        const wchar_t* limits;
        const wchar_t* highTooltip;
        uint32_t word;
        PerLimit<uint32_t> bits;
    } cases[] = {
        // clang-format off
        {0x0F100000, L"F440003 F440004 F440002 F440001 in F440000", L"TOOLTIP_Segment_Voltage_High_Alarm",
         0x0F400000, {0x20000000, 0x10000000, 0x40000000, 0x80000000}},
        {0x02150000, L"0 0 2490002 2490001 in 2490000", L"TOOLTIP_Peak_In_Band_Frequency_Noise_High_Alarm",
         0x02400000, {0, 0, 0x40000, 0x80000}},
        {0x02170000, L"24B0002 0 24B0001 0 in 24B0000", L"TOOLTIP_Live_Device_Count_High_Alarm",
         0x02400000, {0x4000, 0, 0x8000, 0}},
        {0x0E2E0003, L"E760003 E760004 E760002 E760001 in E760000", L"TOOLTIP_Device_Signal_Level_High_Alarm",
         0x0E41000F, {0x2000, 0x1000, 0x4000, 0x8000}},
        {0x143F0005, L"0 0 14AB0000 0 in 0", L"TOOLTIP_Retransmission_Rate_High_Alarm",
         0x14410020, {0, 0, 0x200, 0x400}},
        {0x0000020A, L"0 0 0 0 in 0", L"TOOLTIP_New_Device",
         0x02410001, {0x100, 0, 0, 0}},
        {0x010F0000, L"1180003 1180004 1180002 1180001 in 1180000", L"TOOLTIP_Power_Feed_B_Voltage_High_Alarm",
         0x01110000, {0x2000000, 0x1000000, 0x4000000, 0x8000000}},
        // clang-format on
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        const AlarmRecord* record = plain.GetParameterIDBind(expected.id);
        const auto* bits = plain.FindAlarmBits(expected.id);
        ASSERT_TRUE(record && bits);
        EXPECT_EQ(Limits(*record), expected.limits);
        EXPECT_EQ(record->tooltipKeys[EHighLimit], expected.highTooltip);
        EXPECT_EQ(bits->alarmWord, expected.word);
        EXPECT_EQ(bits->bits, expected.bits);
    }
}

TEST_F(DataModel, NamesOnlyParametersThatExistAndEachOnce)
{
    std::set<uint32_t> seen;
    for (const auto& [tag, group] : strale.GetAlarmTable()) {
        for (const AlarmRecord& record : group) {
            const auto& [low, lowLow, high, highHigh] = record.limitIds;
            for (ParameterId id : {record.paramId, low, lowLow, high, highHigh}) {
                if (id != 0 && !record.Has(EFixedLabel)) {
                    EXPECT_TRUE(memory.HasParameter(id) && seen.insert(id).second) << std::hex << id;
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), 2520u + 1680 + 22 + 7 + 13 + 10);
}

TEST_F(DataModel, GivesEveryBitOfAnAlarmWordExactlyOneMeaning)
{
    for (const auto& [tag, group] : plain.GetAlarmBitTable()) {
        if (group.empty())
            continue;
        std::multiset<uint32_t> masks, entries;
        for (const AlarmBitRecord& record : group)
            masks.insert(record.bits.begin(), record.bits.end());
        masks.erase(0);
        const ParameterId word = plain.FindAlarmBits(group.front().paramId)->alarmWord;
        for (const CPossibleEnumValue& entry : memory.Get<CBitEnumParameter>(word).GetPossibleValues())
            entries.insert(entry.value);
        EXPECT_EQ(masks, entries) << std::hex << tag;
    }
}

TEST_F(DataModel, AnswersNothingWhereThereIsNoRowOrAlarmWord)
{
    EXPECT_NE(plain.GetParameterIDBind(0x0F050001, 3, 0), nullptr);
    EXPECT_EQ(plain.GetParameterIDBind(0x0F050001, 3, 5), nullptr);
    EXPECT_EQ(plain.GetParameterIDBind(0x02200006), nullptr);
    EXPECT_EQ(plain.FindAlarmBits(0x020F0000), nullptr);
    EXPECT_EQ(CKWZDataModel::GetAlarmParameterID(9), 0u);
    EXPECT_EQ(CKWZDataModel::GetAlarmParameterID(10, 5), 0u);
}

TEST_F(DataModel, RefusesWhatDoesNotExist)
{
    const std::pair<std::function<void()>, const wchar_t*> cases[] = {
        {[&] { plain.GetAlarmParameterID(0); }, L"nSegmentIndex is out of range"},
        {[&] { plain.GetAlarmParameterID(11, 0); }, L"nSegmentIndex is out of range"},
        {[&] { plain.GetAlarmParameterID(1, 0); }, L"nDeviceIndex is out of range"},
        {[&] { plain.GetDeviceControlParamID(9, 1, 0); }, L"nSegmentIndex is out of range"},
        {[&] { plain.GetDeviceControlParamID(1, 33, 0); }, L"nDeviceIndex is out of range"},
        {[&] { plain.GetSegmentControlParamID(9, Segment::kTag); }, L"nSegmentIndex is out of range"},
        {[&] { plain.GetAlertLimitBindingParameters(0, 0); }, L"nBlockIndex is out of range"},
        {[&] { plain.GetAlertLimitBindingParameters(1, 33); }, L"nSubIndex is out of range"},
        {[&] { plain.GetAlertStatusBindingParameters(9, 1); }, L"The corresponding parameters don't exist"},
        {[&] { plain.GetParameterIDBind(0x201, 10, 5); }, L"The corresponding parameters don't exist"},
        {[&] { plain.GetParameterIDBind(0x201, 11, 0); }, L"nSegmentIndex is out of range"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(GuardKeep(call).GetMessage(), message);
}
