/*
 * Assembles the XML of one block or device page: a start tag with the alert state, a control for
 * each row of the group, and an ending that depends on the mode. View mode adds method buttons,
 * and other modes add the self-test data on the system block's page.
 */
#include "device/views/BlockView.h"

#include "base/language/LanguageSupport.h"
#include "device/views/AlertStatus.h"
#include "device/views/FormatXml.h"
#include "device/views/RowControl.h"
#include "device/views/SelfTestView.h"

namespace {

// The user interface knows the buttons by these numbers; they are not the identifiers of the methods.
constexpr unsigned kSegmentButtonAction = 20005;
// The segment number is added to this: segment 3 sends 20003. That equals the action of a system
// button, but it travels in parameterID, not in actionId.
constexpr unsigned kSegmentButtonParameterBase = 20000;

struct SystemButton
{
    const wchar_t* method;
    unsigned action;
    const wchar_t* tooltipKey;
};

// The buttons appear in this order.
constexpr SystemButton kSystemButtons[] = {
    {L"m_reset_retransmit_counters", 20001, L"TOOLTIP_METHOD_RESET_RETRANSMIT_COUNTERS"},
    {L"m_delete_historian", 20002, L"TOOLTIP_METHOD_DELETE_HISTORIAN"},
    {L"m_set_date_time", 20003, L"TOOLTIP_METHOD_SET_DATE_TIME"},
    {L"m_sys_alarm_optimization", 20004, L"TOOLTIP_METHOD_SYS_ALARMS_OPTIMIZATION"},
};

std::wstring StartTag(const CModuleReader& module, const BlockViewRequest& view)
{
    if (view.device != 0) {
        return FormatXml(L"<ViewData alertStatus='%u' alarms='%u'>",
                         GetDeviceAlertStatus(module, view.uiBlock, view.device),
                         module.Number(CKWZDataModel::GetAlarmParameterID(view.uiBlock, view.device)));
    }
    const ParameterId alarms = CKWZDataModel::GetAlarmParameterID(view.uiBlock);
    // The alarm word is passed as text because a block without one shows the word NULL instead of
    // a number. A device's tag above has no monitor-only attributes.
    return FormatXml(L"<ViewData alertStatus='%u' alarms='%s' showmonitoronly='%u' monitoronlychecked='%u' >",
                     GetBlockAlertStatus(module, view.uiBlock),
                     alarms ? std::to_wstring(module.Number(alarms)) : L"NULL", view.showMonitorOnly, view.monitorOnly);
}

std::wstring Button(std::wstring_view tag, unsigned action, const std::wstring& method, unsigned parameter,
                    std::wstring_view tooltip)
{
    // The label is looked up under the method's name plus "_Label", while the tooltip has to
    // arrive already translated.
    return FormatXml(L"<ControlData tag='%s' actionId='%u' label='%s' name='' onlineMethod='1' parameterID='%u' "
                     L"tooltip='%s' controlType='KWZButtonControl'/>",
                     tag, action, TranslateText(method + L"_Label"), parameter, tooltip);
}

// Gives an empty text for device pages and for blocks other than the system block and the
// segments.
std::wstring MethodButtons(const BlockViewRequest& view)
{
    std::wstring text;
    if (view.uiBlock == UiBlock::kSystem) {
        for (const SystemButton& button : kSystemButtons)
            text += Button(button.method, button.action, button.method, 0, TranslateText(button.tooltipKey));
    } else if (UiBlock::IsSegment(view.uiBlock) && view.device == 0) {
        // The segment number goes into the tooltip here, since its translated text has a place for
        // it.
        text = Button(L"AlarmOptimizationMethod", kSegmentButtonAction, L"m_segm_alarms_optimization",
                      kSegmentButtonParameterBase + view.uiBlock,
                      Format(TranslateText(L"TOOLTIP_METHOD_SEGM_ALARMS_OPTIMIZATION"), view.uiBlock));
    }
    return text;
}

} // namespace

std::wstring BuildViewData(const CModuleReader& module, const AlarmGroup& group, const BlockViewRequest& view)
{
    std::wstring text = StartTag(module, view);
    for (size_t position = 0; position < group.size(); ++position) {
        // Skipped rows still count: each control gets its position in the whole group, so if row 1
        // is hidden, the next one keeps position 2.
        if (view.mode != EDataMode::Diagnosis || !group[position].Has(EHiddenInDiagnosisMode))
            text += BuildRowControl(module, view, group[position], position);
    }
    // The self-test data never joins the buttons: on the system block's page, View mode gives
    // buttons and any other mode gives the self-test data.
    if (view.mode == EDataMode::View)
        text += MethodButtons(view);
    else if (view.uiBlock == UiBlock::kSystem)
        text += GetSelfTestViewData(module);
    return text + L"</ViewData>";
}
