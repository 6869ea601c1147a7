/*
 * Turns documents written for FDT 1.2.1 into a form for FDT 1.2 frames. Each public filter parses
 * the text, edits the tree in place and returns its XML, so the caller's text stays as it was. The
 * edits go through a CEditor, which pairs them with a log message naming the kind of document.
 * Parameter and information documents share FilterDeviceType. In a functions document the order
 * counts: standard functions are turned into ordinary ones before the application identifiers
 * still left are removed.
 */
#include "dtm/documents/XMLTagFilter.h"

#include "base/log/Logger.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/lifecycle/IDTMStatus.h"

#include <algorithm>

namespace {

// The values that FDT 1.2.1 added to two enumerations.
constexpr std::wstring_view kNewApplicationIds[] = {L"fdtIdentify", L"fdtCalibration", L"fdtMainOperation",
                                                    L"fdtNetworkManagement"};
// clang-format off
constexpr std::wstring_view kNewClassificationIds[] = {
    L"universal", L"analyser", L"remoteIO", L"analogCombinedIO", L"digitalCombinedIO", L"recorder", L"controller",
    L"angle", L"limitSwitch", L"converter", L"motor", L"switchboard", L"circuitBreaker", L"powerMonitoring",
    L"distributionPanel", L"contactor", L"protectionStarter", L"softStarter", L"drive", L"axisControl",
    L"motorControlCenter", L"controlValve", L"electrical", L"density", L"quality", L"speedOrRotaryFrequency",
    L"radiation", L"weightMass", L"distanceOrPositionPresence", L"pushButton", L"joystick", L"keypad", L"pilotLight",
    L"stackLight", L"display", L"combinedButtonsAndLights", L"operatorStation", L"generalInput", L"generalOutput",
    L"combinedInputOutput", L"relay", L"timer", L"scanner", L"programmableController",
};
// clang-format on

// Changes one kind of document and logs each change. Changes that lose something FDT 1.2 could show are warnings.
class CEditor
{
public:
    // The kind is kept as a view, so its text must outlive the editor; the callers here pass
    // literals.
    CEditor(const IDTMStatus& status, std::wstring_view documentKind)
        : m_tag(status.GetLogSource()), m_kind(documentKind)
    {}

    void RemoveXMLAttribute(const CXMLNode& element, std::wstring_view name, ELogLevel level = ELogLevel::Info) const
    {
        CXMLUtilities::RemoveXMLAttribute(element, name);
        Log(level, m_tag, Format(LR"(Removed attribute "%s" from node "%s" in %s)", name, element.Name(), m_kind));
    }

    void RemoveXMLElement(const CXMLNode& element, ELogLevel level = ELogLevel::Info) const
    {
        CXMLUtilities::RemoveXMLElement(element);
        // The name is read after the removal, which works because the handle still refers to the
        // detached element.
        Log(level, m_tag, Format(LR"(Removed element "%s" from %s)", element.Name(), m_kind));
    }

    void ReplaceXMLElement(const CXMLNode& oldElement, const CXMLNode& newElement, ELogLevel level) const
    {
        CXMLUtilities::ReplaceXMLElement(oldElement, newElement);
        Log(level, m_tag,
            Format(LR"(Replaced element "%s" with "%s" from %s)", oldElement.Name(), newElement.Name(), m_kind));
    }

    void RemoveFirst(const CXMLNode& start, std::wstring_view query) const
    {
        if (const CXMLNode element = start.Select(query))
            RemoveXMLElement(element);
    }

    void RemoveAll(const CXMLNode& start, std::wstring_view query) const
    {
        for (const CXMLNode& element : start.SelectAll(query))
            RemoveXMLElement(element);
    }

    void KeepOnlyFirst(const CXMLNode& start, std::wstring_view query) const
    {
        const auto elements = start.SelectAll(query);
        // Starts at 1 to spare the first match. Of three matches the second and third go; with one
        // or none the loop does not run.
        for (size_t i = 1; i < elements.size(); ++i)
            RemoveXMLElement(elements[i], ELogLevel::Warning);
    }

private:
    std::wstring m_tag;
    std::wstring_view m_kind;
};

bool IsNewApplicationId(const CXMLNode& applicationId)
{
    // An element without an identifier counts as not new. The comparison is exact, including case.
    return applicationId && std::ranges::count(kNewApplicationIds, applicationId.Attribute(L"applicationId")) > 0;
}

CXMLNode FindWithNewApplicationId(const CXMLNode& document, std::wstring_view query)
{
    for (const CXMLNode& element : document.SelectAll(query))
        if (IsNewApplicationId(element.Select(L"./appId:ApplicationId")))
            return element;
    // The empty node ends the loop in DemoteStandardFunctions.
    return {};
}

using Renaming = std::pair<std::wstring_view, std::wstring_view>;

// Pairs of old and new attribute names, used for single functions; groups have nothing to rename
// and pass an empty list.
constexpr Renaming kFunctionAttributes[] = {{L"printableStandardFunction", L"printable"},
                                            {L"resizableStandardFunction", L"resizable"}};

// FDT 1.2 can offer such a standard function only as an ordinary one, labelled with its application identifier.
void DemoteStandardFunctions(const CEditor& editor, const CXMLNode& document, std::wstring_view query,
                             std::wstring_view newName, std::span<const Renaming> attributes)
{
    // Searched anew each time: a replacement holds copies of the functions nested in it.
    while (const CXMLNode standard = FindWithNewApplicationId(document, query)) {
        // Works on a renamed copy, which enters the document only with the replacement at the end.
        // A StandardFunction with the identifier fdtCalibration and printableStandardFunction 1
        // becomes a Function labelled fdtCalibration with printable 1.
        const CXMLNode ordinary = CXMLUtilities::CloneNode(standard, newName);
        // Needs no check: the search only returns elements that have this child.
        const CXMLNode applicationId = ordinary.Select(L"./appId:ApplicationId");
        // The label must be taken before the identifier is removed, as it is the only trace of it
        // that remains.
        ordinary.SetAttribute(L"label", applicationId.Attribute(L"applicationId"));
        editor.RemoveXMLElement(applicationId, ELogLevel::Warning);
        for (const auto& [oldAttribute, newAttribute] : attributes) {
            if (const auto value = ordinary.FindAttribute(oldAttribute)) {
                ordinary.SetAttribute(newAttribute, *value);
                editor.RemoveXMLAttribute(ordinary, oldAttribute, ELogLevel::Warning);
            }
        }
        // The replacement has another name and no identifier of its own, so the query no longer
        // finds it. That is what brings the loop to its end.
        editor.ReplaceXMLElement(standard, ordinary, ELogLevel::Warning);
    }
}

// FDT 1.2 knows one icon, without a state.
void KeepOneIcon(const CEditor& editor, const CXMLNode& deviceType)
{
    // An icon that has no state is the first choice. Failing that, the first icon stays and loses
    // its state: of two icons with states 1 and 2, the first is kept without one and the second
    // removed.
    const auto icons = deviceType.SelectAll(L".//fdt:DeviceIcon");
    auto kept =
        std::ranges::find_if(icons, [](const CXMLNode& icon) { return !icon.FindAttribute(L"deviceGraphicState"); });
    if (kept == icons.end() && !icons.empty()) {
        kept = icons.begin();
        editor.RemoveXMLAttribute(*kept, L"deviceGraphicState");
    }
    for (auto icon = icons.begin(); icon != icons.end(); ++icon)
        if (icon != kept)
            editor.RemoveXMLElement(*icon);
}

} // namespace

std::wstring CXMLTagFilter_1_2::FilterParameterDocument(std::wstring_view text) const
{
    const CEditor editor(m_status, L"ParameterDocument");
    const CXMLNode document = GetXMLLoader().LoadFromString(text);
    editor.RemoveXMLAttribute(document.Select(L"//FDT"), L"fdt:modifiedInDevice");
    // The query may find nothing; FilterDeviceType then returns at once.
    FilterDeviceType(document.Select(L"//FDT/fdt:DtmDeviceType"));
    editor.RemoveAll(document, L"//fdt:ChannelInformation");
    editor.KeepOnlyFirst(document, L"//DtmDevice/BusInformation");
    // Covers every BusInformation in the document, not only the one kept under DtmDevice.
    for (const CXMLNode& bus : document.SelectAll(L"//BusInformation")) {
        editor.RemoveXMLAttribute(bus, L"fdt:busCategory");
        editor.RemoveFirst(bus, L"fdt:BusRedundancy");
        // The three kinds count together: one element stays per bus, whichever comes first, not
        // one of each kind.
        editor.KeepOnlyFirst(bus, L"(SlaveAddress|MasterSlaveBus|UserDefinedBus)");
    }
    editor.RemoveAll(document, L"//fdt:SemanticInformation");
    editor.RemoveAll(document, L"(//fdt:LowerRawValue|//fdt:UpperRawValue)");
    // Only text and time bounds go. The LowerRange and UpperRange elements stay, as do bounds of
    // other kinds, such as numbers.
    editor.RemoveAll(document, L"(//fdt:LowerRange/fdt:StringData|//fdt:LowerRange/fdt:TimeData|"
                               L"//fdt:UpperRange/fdt:StringData|//fdt:UpperRange/fdt:TimeData)");
    return document.Xml();
}

std::wstring CXMLTagFilter_1_2::FilterInformationDocument(std::wstring_view text) const
{
    const CEditor editor(m_status, L"InformationDocument");
    const CXMLNode document = GetXMLLoader().LoadFromString(text);
    editor.RemoveFirst(document, L"//DtmSchemaPaths");
    const CXMLNode version = document.Select(L"//FDTVersion");
    editor.RemoveXMLAttribute(version, L"release");
    editor.RemoveXMLAttribute(version, L"build");
    // An information document can list several device types, and each is filtered by itself.
    for (const CXMLNode& deviceType : document.SelectAll(L"//DtmDeviceTypes/fdt:DtmDeviceType"))
        FilterDeviceType(deviceType);
    return document.Xml();
}

std::wstring CXMLTagFilter_1_2::FilterFunctionsDocument(std::wstring_view text) const
{
    const CEditor editor(m_status, L"FunctionsDocument");
    const CXMLNode document = GetXMLLoader().LoadFromString(text);
    editor.RemoveXMLAttribute(document.Select(L"//FDT"), L"defaultFunctionId");
    // Done before the renaming, so the copies made below carry no moduleId.
    for (const CXMLNode& group : document.SelectAll(L"(//Functions|//StandardFunctions)"))
        editor.RemoveXMLAttribute(group, L"moduleId");
    // Groups come first. Their copies may still contain StandardFunction elements, which the
    // second pass finds because it searches the whole document again.
    DemoteStandardFunctions(editor, document, L"//StandardFunctions", L"Functions", {});
    DemoteStandardFunctions(editor, document, L"//StandardFunction", L"Function", kFunctionAttributes);
    // By now this also reaches the functions that were standard ones. Only the new identifiers
    // leave the list; the function and its other identifiers stay.
    for (const CXMLNode& id : document.SelectAll(L"//Function/appId:FDTApplicationIds/appId:ApplicationId"))
        if (IsNewApplicationId(id))
            editor.RemoveXMLElement(id, ELogLevel::Warning);
    return document.Xml();
}

void CXMLTagFilter_1_2::FilterDeviceType(const CXMLNode& deviceType) const
{
    if (!deviceType)
        return;
    // Has its own editor, so the messages name the device type element instead of the document
    // around it.
    const CEditor editor(m_status, L"fdt:DtmDeviceType");
    editor.RemoveXMLAttribute(deviceType, L"deviceTypeInformationPath");
    // Only a value from the new list is dropped, such as "drive"; any other classification stays.
    if (std::ranges::count(kNewClassificationIds, deviceType.Attribute(L"classificationId")) > 0)
        editor.RemoveXMLAttribute(deviceType, L"classificationId");
    editor.RemoveXMLAttribute(deviceType, L"dtmDevTypeID");
    editor.RemoveXMLAttribute(deviceType, L"dtmDevTypeIDVersion");
    // The bus category itself stays, without its physical layers.
    editor.RemoveAll(deviceType, L".//fdt:BusCategories/fdt:BusCategory/fdt:PhysicalLayer");
    KeepOneIcon(editor, deviceType);
    editor.RemoveFirst(deviceType, L".//fdt:DtmDocuments");
    editor.RemoveAll(deviceType, L".//fdt:DeviceBitmap");
    editor.RemoveFirst(deviceType, L".//fdt:ClassificationIds");
    editor.RemoveFirst(deviceType, L".//fdt:DataSetFormats");
    // A DeviceTypeVariants element precedes the variants inside it in document order, so the first
    // match is the container and takes them along.
    editor.RemoveFirst(deviceType, L"(.//fdt:DeviceTypeVariants|.//fdt:DeviceTypeVariant)");
}
