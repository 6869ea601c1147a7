/*
 * Turns each pair of online and stored texts that differ into a Difference element.
 * CompareExportDocument walks the blocks, segments and devices and finds the stored node for each,
 * GetAllDifferences pairs the rows by parameter identifier, and GetDifference compares value,
 * limits and alert status. A side without the block, device or parameter travels down as an empty
 * node or optional. CompareWithFile surrounds this with loading the file and with the result
 * element, and turns a failure of either step into a translated reason.
 */
#include "device/documents/Compare.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "device/documents/ExportedRow.h"
#include "device/views/FormatXml.h"

namespace {

using OptionalText = std::optional<std::wstring>;

// Nothing when the two agree. A side that lacks the value gets no attribute.
std::wstring Difference(std::wstring_view name, std::wstring_view unit, const OptionalText& source,
                        const OptionalText& destination)
{
    // Two missing values count as equal, but a missing value and an empty text do not: an empty
    // source against no destination gives an element with source='' and no destination attribute.
    if (source == destination)
        return {};
    return FormatXml(L"<Difference name='%s' unit='%s'", name, unit) +
           (source ? FormatXml(L" source='%s'", *source) : L"") +
           (destination ? FormatXml(L" destination='%s'", *destination) : L"") + L"/>";
}

// The current row, or failing that the stored one, gives the label and the unit and says which limits there are.
std::wstring GetDifference(const std::wstring& prefix, const std::optional<ExportedRow>& current,
                           const std::optional<ExportedRow>& stored)
{
    // Happens when a device position is empty both online and in the file. Without this return
    // there would be no row to refer to below.
    if (!current && !stored)
        return {};
    const ExportedRow& row = current ? *current : *stored;
    const std::wstring name = prefix + L"->" + row.label;

    // Label and unit only name the element. If just one of them differs between the two sides,
    // nothing is reported.
    std::wstring text =
        Difference(name, row.unit, current ? current->value : OptionalText(), stored ? stored->value : OptionalText());
    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        if (row.limits[role]) {
            // A stored row that lacks this limit counts as having an empty one, so a current limit
            // of 5 gives source='5' destination=''. If the whole stored row is missing, the
            // destination attribute is left out.
            text += Difference(name + L"->" + ExportedRow::LimitName(role), row.unit,
                               current ? current->limits[role] : OptionalText(),
                               stored ? stored->limits[role].value_or(L"") : OptionalText());
        }
    }
    if (row.HasLimits()) {
        // Here both attributes are present whenever the element is, because a missing row gives an
        // empty text and not an empty optional. A current row without a status counts as 0.
        text += Difference(name + L"->alertStatus", L"", current ? current->alertStatus.value_or(L"0") : L"",
                           stored ? stored->alertStatus.value_or(L"") : L"");
    }
    return text;
}

CXMLNode FindParameter(const CXMLNode& group, ParameterId id)
{
    // An empty group gives an empty node, so a device position that FindStoredDevice found empty
    // needs no special case in the loop over the parameters.
    return group ? group.Select(Format(L"Parameter[@parameterID='%u']", id.value)) : CXMLNode();
}

CXMLNode Require(const CXMLNode& parent, const std::wstring& query)
{
    // The query becomes the detail of the exception and so tells which element was not found. The
    // exception ends the whole comparison, since differences from half a document would mislead.
    const CXMLNode element = parent.Select(query);
    if (!element)
        throw CBaseException(EError::InvalidXPath, query);
    return element;
}

// `stored` is empty where the file does not hold the block or device.
std::wstring GetAllDifferences(const CModuleReader& module, const std::wstring& prefix, const CXMLNode& stored,
                               unsigned uiBlock, unsigned device)
{
    // A block has no address to ask for, so it counts as present exactly when the file has it, and
    // a block missing from the file yields no differences. A device counts by its online address:
    // if it is live but its stored position is empty, its parameters appear with a source only.
    const bool present = device == 0 ? static_cast<bool>(stored) : module.DeviceAddress(uiBlock, device) != 0;
    std::wstring text;
    for (const AlarmRecord& record : module.DataModel().GetAlertLimitBindingParameters(uiBlock, device)) {
        const CXMLNode element = FindParameter(stored, record.paramId);
        text += GetDifference(prefix, present ? std::optional(ExportedRow::FromModule(module, record)) : std::nullopt,
                              element ? std::optional(ExportedRow::FromElement(element)) : std::nullopt);
    }
    return text;
}

// A file has an element for every position; the address 0 marks an empty one.
CXMLNode FindStoredDevice(const CXMLNode& storedSegment, unsigned segment, unsigned device)
{
    const CXMLNode element = Require(storedSegment, Format(L"Devices/Device[@index='%u']", device));
    const CXMLNode address = FindParameter(element, Device::Id(segment, device, Device::kAddress));
    // The address is compared as a number, not as text. An element without an address parameter is
    // returned like an occupied one.
    return address && CConversions::to_uint32(address.Attribute(L"value")) == 0 ? CXMLNode() : element;
}

std::wstring Failure(std::wstring_view path, std::wstring_view key)
{
    return FormatXml(L"<CompareResult destinationFile='%s' result='0' detail='%s'/>", path, TranslateText(key));
}

} // namespace

std::wstring CompareExportDocument(const CModuleReader& module, const CXMLNode& stored)
{
    // The element name serves both as the query and as the prefix of the reported names, as in
    // SystemTransducerBlock->label.
    const auto compareBlock = [&](const std::wstring& element, unsigned uiBlock) {
        return GetAllDifferences(module, element, stored.Select(L"//" + element), uiBlock, 0);
    };
    std::wstring text = compareBlock(L"SystemResourceBlock", UiBlock::kResource);
    text += compareBlock(L"SystemTransducerBlock", UiBlock::kSystem);

    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        const CXMLNode storedSegment = Require(stored, Format(L"//Segment[@index='%u']", segment));
        const std::wstring prefix = Format(L"Segment %u", segment);
        // Segments are numbered like their UI blocks, so the segment number is passed as uiBlock,
        // and device 0 means the segment itself.
        text += GetAllDifferences(module, prefix, storedSegment, segment, 0);
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
            text += GetAllDifferences(module, Format(L"%s->Device %u", prefix, device),
                                      FindStoredDevice(storedSegment, segment, device), segment, device);
        }
    }
    return text;
}

std::wstring CompareWithFile(const std::wstring& path,
                             const std::function<std::wstring(const CXMLNode& stored)>& compare)
{
    CXMLNode stored;
    if (!FileExists(path) || !GuardLog([&] { stored = GetXMLLoader().LoadFromFile(path); }))
        return Failure(path, L"COMPARERESULT_DEST_INVALID");

    // The differences are collected before the opening tag is written, so an exception halfway
    // leads to a failure result and not to a truncated list.
    std::wstring differences;
    if (!GuardLog([&] { differences = compare(stored); }))
        return Failure(path, L"COMPARERESULT_FAILED");
    return FormatXml(L"<CompareResult destinationFile='%s' result='1'>", path) + differences + L"</CompareResult>";
}
