/*
 * Turns one row of an alarm group into the XML of its control. BuildRowControl opens an element
 * with the parameter's own description, and the helpers then add the latch state, the control type
 * and whatever a text or parameter control needs. They share one CXMLWriter and write to its
 * current element, so a nested limit control has to be closed before anything more is written for
 * the row. A fixed label skips all this and comes from a ready format.
 */
#include "device/views/RowControl.h"

#include "base/language/LanguageSupport.h"
#include "device/description/EditableRows.h"
#include "device/views/AlertStatus.h"
#include "device/views/FormatXml.h"
#include "model/parameters/EnumParameter.h"

namespace {

// Leaves nine numbers after a row's own tag for its limits; a smaller step than the limits need
// would make them collide with the next row.
constexpr size_t kTagsPerRow = 10;

struct FlagName
{
    EAlarmRecordFlags flag;
    const wchar_t* name;
};

// The first that applies decides.
constexpr FlagName kControlTypes[] = {
    {EParamControl, L"KWZParamControl"},
    {ETextControl, L"KWZTextControl"},
    {EBitEnumeratedControl, L"KWZBitEnumeratedControl"},
    {EEnumControl, L"KWZEnumControl"},
    {EButtonControl, L"KWZButtonControl"},
    {EValueControl, L"KWZValueControl"},
};

constexpr FlagName kMarkers[] = {
    {EHistory, L"history"},         {EReset, L"reset"}, {EIsAddress, L"isaddress"}, {EIsTag, L"istag"},
    {EColumnTitle, L"columnTitle"},
};

// "Pre" names the plain limit.
constexpr PerLimit<const wchar_t*> kTooltipAttributes = {L"tooltipKeyForPreLowAlert", L"tooltipKeyForLowAlert",
                                                         L"tooltipKeyForPreHighAlert", L"tooltipKeyForHighAlert"};

// An editable control shows the data set's value, and says where the device has another.
void DecorateWithOnlineVM(const CModuleReader& module, ParameterId id, CXMLWriter& xml)
{
    // The texts are compared, not the raw values, so a difference that the text does not show
    // leaves modified false.
    const std::wstring online = module.Text(id);
    const bool modified = module.Text(id, EMemoryId::Offline) != online;
    xml.SetAttribute(L"modified", modified);
    if (modified)
        xml.SetAttribute(L"icontooltip", Format(L"%s \"%s\".", TranslateText(L"MODIFYICON_TOOLTIP_ONLINE"), online));
}

void DecorateInsecureParameter(const CModuleReader& module, bool available, CXMLWriter& xml)
{
    xml.SetAttribute(L"available", available && module.IsConnected());
    // Without a connection the offline hint is given, whatever the parameter's own availability.
    // OpenControl calls this after DecorateWithOnlineVM, which may write icontooltip too.
    if (!module.IsConnected())
        xml.SetAttribute(L"icontooltip", TranslateText(L"TOOLTIP_OFFLINE_PARAMETER_NOT_AVAILABLE"));
    else if (!available)
        xml.SetAttribute(L"icontooltip", TranslateText(L"TOOLTIP_ONLINE_PARAMETER_NOT_AVAILABLE"));
}

void OpenControl(const CModuleReader& module, ParameterId id, bool editable, CXMLWriter& xml)
{
    const CParameterDescriptionBuilder& descriptions = module.Descriptions();
    // Availability is judged by the online parameter even where an editable control shows the
    // offline one, so both must exist. The new element stays current for the caller to add to.
    CParameterBase& online = module.Parameter(id);
    descriptions.WriteParameterDescription(editable ? module.Parameter(id, EMemoryId::Offline) : online, true, xml);
    if (editable)
        DecorateWithOnlineVM(module, id, xml);
    DecorateInsecureParameter(module, descriptions.IsAvailable(online), xml);
}

// The place of an acknowledge button's block among the entries of System::kAlarmsToLatch.
std::optional<size_t> FindLatchAcknowledgeIndex(ParameterId id)
{
    // Segment 1 has entry 0 and segment 3 entry 2; the system block follows the last segment.
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        if (id == Segment::Id(segment, Segment::kAcknowledge))
            return segment - 1;
    }
    return id == System::kAcknowledge ? std::optional<size_t>(kSegmentCount) : std::nullopt;
}

// Alarms that do not latch need no acknowledgement.
void SetLatchDisable(const CModuleReader& module, ParameterId id, CXMLWriter& xml)
{
    const auto index = FindLatchAcknowledgeIndex(id);
    const auto* latching =
        index && module.IsConnected() ? module.Find<CBitEnumParameter>(System::kAlarmsToLatch) : nullptr;
    // A non-null pointer here also means that index has a value, which the next step relies on.
    if (!latching)
        return;
    if (const auto bit = latching->GetValueByIndex(*index); bit && !(latching->GetValue() & *bit))
        xml.SetAttribute(L"enabled", false);
}

void WriteControlType(const AlarmRecord& row, EDataMode mode, CXMLWriter& xml)
{
    // Bit n stands for limit role n: a row with limits for roles 0 and 2 gets alertMode 5.
    uint32_t limits = 0;
    for (size_t role = 0; role < ELimitRoleCount; ++role)
        limits |= row.limitIds[role] ? 1u << role : 0;
    xml.SetAttribute(L"alertMode", limits);

    // A row with none of these flags gets no controlType.
    for (const auto& [flag, name] : kControlTypes) {
        if (row.Has(flag)) {
            const bool diagnosis = flag == EParamControl && mode == EDataMode::Diagnosis;
            xml.SetAttribute(L"controlType", diagnosis ? L"KWZDiagnosisParamControl" : name);
            return;
        }
    }
}

// A text control is a message that shows only while it applies.
void WriteTextControl(const CModuleReader& module, const BlockViewRequest& view, const AlarmRecord& row,
                      CXMLWriter& xml)
{
    // A status from the value is just 1 for anything but 0; otherwise it is the parameter's alert
    // status, with 0 when there is none.
    const uint32_t status = row.Has(EAlertStatusFromValue) ? module.Number(row.paramId) != 0
                                                           : GetParameterAlertStatus(module, row.paramId).value_or(0);
    const auto isOfDevice = [&](uint32_t member) {
        // Device 0 means a page without a device, so it is ruled out before an id is built from
        // it.
        return view.device != 0 && row.paramId == Device::Id(view.uiBlock, view.device, member);
    };

    xml.SetAttribute(L"alertStatus", status);
    // The live row works the other way round: status 1 hides it, while 0 shows "Device not live"
    // with alertStatus 1. Other texts are hidden at 0.
    if (isOfDevice(Device::kLive) ? status == 1 : status == 0)
        xml.SetAttribute(L"visible", false);
    else if (isOfDevice(Device::kLive))
        xml.SetAttribute(L"label", L"Device not live").SetAttribute(L"alertStatus", 1);
    else if (isOfDevice(Device::kInvertedSignal))
        xml.SetAttribute(L"skipAlarmIcon", true);
}

void WriteParameterControl(const CModuleReader& module, const AlarmRecord& row, size_t tag, CXMLWriter& xml)
{
    const uint32_t status = GetParameterAlertStatus(module, row.paramId).value_or(0);
    xml.SetAttribute(L"alertStatus", status);
    // The alert wins over the pre-alert if both bits are set; with neither, the attribute is still
    // written, but empty.
    xml.SetAttribute(L"lowAlertText", status & Alert::kLowAlert      ? L"Low Alert"
                                      : status & Alert::kLowPreAlert ? L"Low PreAlert"
                                                                     : L"");
    xml.SetAttribute(L"highAlertText", status & Alert::kHighAlert      ? L"High Alert"
                                       : status & Alert::kHighPreAlert ? L"High PreAlert"
                                                                       : L"");
    for (const auto& [flag, name] : kMarkers)
        xml.SetAttribute(name, row.Has(flag));

    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        if (row.limitIds[role]) {
            // Opens the limit as a child of the row's element. Without MoveToParent the next limit
            // would nest inside this one, and the row's tooltip keys would land on a limit.
            OpenControl(module, row.limitIds[role], true, xml);
            xml.SetAttribute(L"tag", tag + role + 1).SetAttribute(L"alertType", role).MoveToParent();
        }
    }
}

std::wstring GetMaintenanceAlarmControl(ParameterId id, size_t tag)
{
    // Any other row with a fixed label gives an empty text and so no control.
    if (id != FieldDiagnostics::kAlarm)
        return {};
    return FormatXml(
        L"<ControlData tag='%u' name='_FD_MAINT_ALM' label='Maintenance Alarm' controlType='KWZLableControl' />", tag);
}

} // namespace

std::wstring BuildRowControl(const CModuleReader& module, const BlockViewRequest& view, const AlarmRecord& row,
                             size_t position)
{
    // Position 1 gives tag 20, and its limit of role 2 gets 20 + 2 + 1 = 23.
    const size_t tag = (position + 1) * kTagsPerRow;
    // Decided before OpenControl, so the row's parameter is not looked up and cannot throw for
    // being missing.
    if (row.Has(EFixedLabel))
        return GetMaintenanceAlarmControl(row.paramId, tag);

    CXMLWriter xml;
    OpenControl(module, row.paramId, IsEditable(row), xml);
    SetLatchDisable(module, row.paramId, xml);
    xml.SetAttribute(L"tag", tag);
    WriteControlType(row, view.mode, xml);
    if (row.Has(ETextControl))
        WriteTextControl(module, view, row, xml);
    else if (row.Has(EParamControl))
        WriteParameterControl(module, row, tag, xml);
    // Written for every role, whether or not the row has that limit; both tables must keep the
    // same role order.
    for (size_t role = 0; role < ELimitRoleCount; ++role)
        xml.SetAttribute(kTooltipAttributes[role], row.tooltipKeys[role]);
    return xml.GetXml();
}
