/*
 * Writes the self-test result: the overall state and, only when that is Faulty, a line for each
 * failed test.
 */
#include "device/views/SelfTestView.h"

#include "base/language/LanguageSupport.h"
#include "device/views/AlertStatus.h"
#include "device/views/FormatXml.h"
#include "model/parameters/EnumParameter.h"

std::wstring GetSelfTestViewData(const CModuleReader& module)
{
    const ESelfTestState state = GetSelfTestFaultState(module);
    std::wstring text = FormatXml(L"<SelfTestData dataMode='1' alertStatus='%d'>", state);

    const auto* faults = module.Find<CBitEnumParameter>(System::kSelfTestFaults);
    if (state == ESelfTestState::Faulty && faults) {
        for (const CPossibleEnumValue& test : faults->GetPossibleValues()) {
            // A test whose value has several bits counts only when all of them are set: 6 needs
            // both 4 and 2.
            if ((faults->GetValue() & test.value) == test.value)
                text += FormatXml(L"<FailedTest result='%s'/>", TranslateText(test.GetLabel()));
        }
    }
    return text + L"</SelfTestData>";
}
