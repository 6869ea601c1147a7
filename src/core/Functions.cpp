/*
 * Builds the XML document that lists the DTM's functions, and switches single entries of it on or
 * off. The document is written in one pass from a fixed table, with online parameterization placed
 * before the table's rows as a standard function. Labels and help texts of the rows go in as keys
 * in braces, so they have to be translated before a user sees them.
 */
#include "core/Functions.h"

#include "base/text/Conversions.h"
#include "base/text/FdtEnums.h"
#include "base/xml/NamespaceManager.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"

namespace {

struct FunctionRow
{
    int32_t id;
    std::wstring_view name;
    std::wstring_view label;
    std::wstring_view help;
    bool hasGUI;
};

constexpr FunctionRow kFunctions[] = {
    {Function::kCompare, L"CompareParameters", L"{DTMCOREIMPL_COMPARE_LABEL}", L"{TOOLTIP_COMPARE}", true},
    {Function::kExport, L"ExportParameters", L"{DTMCOREIMPL_EXPORT_LABEL}", L"{TOOLTIP_EXPORT}", true},
    {Function::kStandardPrint, L"StandardPrint", L"{DTMCOREIMPL_PRINT_LABEL}", L"{TOOLTIP_PRINT}", false},
    {Function::kPrivatePrint, L"PrivatePrint", L"{DTMCOREIMPL_PRIVATE_PRINT_LABEL}", L"{TOOLTIP_PRIVATE_PRINT}", false},
    {Function::kAbout, L"AboutDTM", L"{DTMCOREIMPL_ABOUTDTM_FUNCTION_LABEL}", L"{DTMCOREIMPL_ABOUTDTM_FUNCTION_HELP}",
     true},
};

// Leaves the writer on the element it was called for, because the last step climbs back out of
// Status. The callers go on writing to that element.
void WriteStatus(CXMLWriter& xml, bool enabled)
{
    xml.AddElement(L"Status").SetAttribute(L"toggle", false).SetAttribute(L"checked", false);
    xml.SetAttribute(L"enabled", enabled).SetAttribute(L"hidden", false).SetAttribute(L"separator", false);
    xml.MoveToParent();
}

} // namespace

std::wstring BuildFunctionsDocument()
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", GetFdtCommonNamespace(L"func"))
        .SetAttribute(L"xmlns:fdt", kFdtDataTypesNamespace)
        .SetAttribute(L"xmlns:appId", GetFdtCommonNamespace(L"appId"));
    xml.AddElement(L"Functions").SetAttribute(L"label", L"").SetAttribute(L"fdt:name", L"").SetAttribute(L"help", L"");

    xml.AddElement(L"StandardFunction")
        .SetAttribute(L"fdt:name", L"OnlineParameterize")
        .SetAttribute(L"help", L"")
        .SetAttribute(L"functionId", Function::kOnlineParameterize)
        .SetAttribute(L"printableStandardFunction", false);
    WriteStatus(xml, false);
    xml.AddElement(L"appId:ApplicationId")
        .SetAttribute(L"applicationId", ApplicationIdToString(FdtApplicationId::OnlineParameterize));
    // The first step leaves ApplicationId, the second StandardFunction, so that the elements of
    // the loop become children of Functions.
    xml.MoveToParent().MoveToParent();

    for (const FunctionRow& function : kFunctions) {
        // A function with a GUI is also resizable. Only id 7 is printable; PrivatePrint, id 8,
        // gets false, as it prints without the frame.
        xml.AddElement(L"Function")
            .SetAttribute(L"label", function.label)
            .SetAttribute(L"fdt:name", function.name)
            .SetAttribute(L"help", function.help)
            .SetAttribute(L"hasGUI", function.hasGUI)
            .SetAttribute(L"resizable", function.hasGUI)
            .SetAttribute(L"printable", function.id == Function::kStandardPrint)
            .SetAttribute(L"functionId", function.id);
        WriteStatus(xml, true);
        xml.MoveToParent();
    }
    return L"<?xml version='1.0' ?>" + xml.GetXml();
}

void SetFunctionEnabled(const CXMLNode& functionsDocument, int32_t functionId, bool enabled)
{
    // The id is compared as text: 5 looks for a functionId of "5". The path reaches Function
    // elements only, so the StandardFunction with id 3 is not found by it.
    const CXMLNode function =
        functionsDocument.SelectWhere(L"//FDT/Functions/Function", L"functionId", CConversions::to_string(functionId));
    CXMLUtilities::SetNodeValue(function, L"Status/@enabled", CConversions::to_string(enabled));
}
