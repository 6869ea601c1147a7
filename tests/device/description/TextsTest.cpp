#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "device/description/KWZDataModel.h"
#include "model/parameters/EnumParameter.h"
#include "tests/device/description/DescribedModule.h"

#include <set>

namespace {

class Texts : public DescribedModule
{
protected:
    Texts() { language.SetLanguageFromFile(MakeAbsolutePath(L"NLS\\Language.xml"), L"1033", false); }

    std::wstring LabelOf(ParameterId id) const { return language.GetText(memory.GetPrimitiveParameter(id).GetLabel()); }

    CLanguageSupport language;
};

} // namespace

TEST_F(Texts, ExistForEveryKeyOfTheTables)
{
    std::set<std::wstring> keys{L"UNKNOWN_VALUE"};
    for (const CPrimitiveParameter* parameter : StoredOrder()) {
        keys.insert({parameter->GetLabel(), parameter->GetHelp(), parameter->GetUnit()});
        if (const auto* listed = dynamic_cast<const CListedValueParameter*>(parameter))
            for (const CPossibleEnumValue& entry : listed->GetPossibleValues())
                keys.insert({entry.GetLabel(), entry.GetHelp()});
    }
    for (const auto& [tag, group] : CKWZDataModel::Of(true).GetAlarmTable())
        for (const AlarmRecord& record : group)
            keys.insert(record.tooltipKeys.begin(), record.tooltipKeys.end());
    keys.erase(L"");

    EXPECT_EQ(std::ranges::count_if(keys, [](auto& key) { return key.starts_with(L"TOOLTIP_"); }), 41);
    for (const std::wstring& key : keys) {
        const std::optional<std::wstring> text = language.FindText(key);
        EXPECT_TRUE(text && text->empty() == (key == L"blank")) << key;
    }
}

TEST_F(Texts, FillTheirPatternsAndKeepTheirCharacters)
{
    EXPECT_EQ(LabelOf(0x027C0004), L"Device 17 signal level low-low limit");
    EXPECT_EQ(LabelOf(0x00000202), L"Short to shield (-)");
    EXPECT_EQ(language.GetText(L"SET_MONITORED_SEGMENTS_8192_BitEnumDescr"), L"Segment 3");
    EXPECT_EQ(language.GetText(L"MODULE_TEMPERATURE_ConstantUnit"), L"\u00B0C");
}

// The bits are written down twice, in the texts and in the alarm groups.
TEST_F(Texts, NameEachAlarmBitAfterTheValueAndLimitThatItReports)
{
    constexpr PerLimit<const wchar_t*> kRoles{L" low", L" low-low", L" high", L" high-high"};
    const CKWZDataModel& pages = CKWZDataModel::Of(false);
    for (const auto& [tag, group] : pages.GetAlarmBitTable()) {
        for (const auto& [id, bits] : group) {
            const auto& word = memory.Get<CBitEnumParameter>(pages.FindAlarmBits(id)->alarmWord);
            for (size_t role = 0; role < bits.size(); ++role) {
                if (bits[role] != 0) {
                    EXPECT_EQ(language.GetText(word.GetValueLabel(bits[role])),
                              LabelOf(id) + (Derived::IsAlarm(id) ? L"" : kRoles[role]));
                }
            }
        }
    }
}
