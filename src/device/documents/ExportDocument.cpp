/*
 * Assembles the export as one string, from the resource block through the system block to the
 * segments with their devices nested inside. PrepareExportParametersData supplies the parameters
 * for each of these levels and ParameterElement formats a single one. The comparison finds its
 * data by the element names and the index and parameterID attributes written here, so a change to
 * them has to be made in both places.
 */
#include "device/documents/ExportDocument.h"

#include "base/language/LanguageSupport.h"
#include "device/documents/ExportedRow.h"
#include "device/views/AlertStatus.h"
#include "device/views/FormatXml.h"

namespace {

std::wstring ParameterElement(const CModuleReader& module, const AlarmRecord& record)
{
    // The comparison gets its online rows from the same call, so both sides of it are formed in
    // the same way.
    const ExportedRow row = ExportedRow::FromModule(module, record);
    std::wstring text =
        FormatXml(L"<Parameter parameterID ='%u' name='%s' label='%s' unit='%s' value='%s'", record.paramId.value,
                  module.Parameter(record.paramId).GetName(), row.label, row.unit, row.value);
    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        // A limit the row does not have is left out altogether and not written as empty. LimitName
        // supplies the attribute's name, so what it returns must be valid as one in XML.
        if (row.limits[role])
            text += FormatXml(L" %s='%s'", ExportedRow::LimitName(role), *row.limits[role]);
    }
    if (row.alertStatus)
        text += FormatXml(L" alertStatus='%s'", *row.alertStatus);
    return text + L"/>\n";
}

// A subIndex of 0 stands for the block itself and 1 to kDevicesPerSegment for a device of a
// segment. The resource block has one more, for field diagnostics.
std::wstring PrepareExportParametersData(const CModuleReader& module, unsigned uiBlock, unsigned subIndex)
{
    std::wstring text;
    for (const AlarmRecord& record : module.DataModel().GetAlertLimitBindingParameters(uiBlock, subIndex)) {
        // That row is only the heading of the alarm's members.
        if (record.paramId != FieldDiagnostics::kAlarm)
            text += ParameterElement(module, record);
    }
    return text;
}

std::wstring SegmentElement(const CModuleReader& module, unsigned segment)
{
    std::wstring text = FormatXml(L"<Segment index='%u' label='%s' alertStatus='%u'>", segment,
                                  module.BlockLabel(segment), GetBlockAlertStatus(module, segment));
    text += PrepareExportParametersData(module, segment, 0) + L"\t<Devices>";
    // Every position gets an element, even one without a device, because FindStoredDevice throws
    // if a Device element is missing.
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        text += FormatXml(L"<Device index='%u' label='%s' alertStatus='%u'>", device,
                          Format(TranslateText(L"NAVIGATION_LABEL_DEVICE"), device),
                          GetDeviceAlertStatus(module, segment, device));
        text += PrepareExportParametersData(module, segment, device) + L"\t</Device>";
    }
    return text + L"\t</Devices></Segment>";
}

} // namespace

std::wstring BuildExportDocument(const CModuleReader& module, std::wstring_view reason)
{
    // The root name must be spelled the same here and in the closing tag at the end, or the
    // document cannot be parsed.
    std::wstring text = FormatXml(L"<KWZPrameters exportReason='%s'>", reason);

    text += FormatXml(L"<SystemResourceBlock label='%s'>", module.BlockLabel(UiBlock::kResource));
    text += PrepareExportParametersData(module, UiBlock::kResource, 0);
    // The diagnostics rows go into the same SystemResourceBlock element, directly after the
    // block's own, with no level in between.
    if (module.IsStrale())
        text += PrepareExportParametersData(module, UiBlock::kResource, UiBlock::kFieldDiagnosticsSubIndex);
    text += L"</SystemResourceBlock>";

    text += FormatXml(L"<SystemTransducerBlock label='%s' alertStatus='%u'>", module.BlockLabel(UiBlock::kSystem),
                      GetBlockAlertStatus(module, UiBlock::kSystem));
    text += PrepareExportParametersData(module, UiBlock::kSystem, 0) + L"</SystemTransducerBlock>";

    text += L"<SegmentBlocks>";
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        text += SegmentElement(module, segment);
    return text + L"</SegmentBlocks></KWZPrameters>";
}
