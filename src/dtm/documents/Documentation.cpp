/*
 * Builds the document from a fixed template and extends it through three element handles: the top
 * list, the list being filled and the variable added last. Create has to come first, because it
 * sets both list handles. Pushing and popping move the current list, and a new variable goes into
 * that list. Units and ranges go to the last variable, which a push or pop clears. GetXML returns
 * the whole document, whichever list is current.
 */
#include "dtm/documents/Documentation.h"

#include "base/errors/BaseException.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/VersionInformation.h"

using CXMLUtilities::InsertChildInSchemaOrder;

namespace {

// Create selects the fdt:VersionInformation and DocumentVariables elements of this text and fills
// them in, so both must stay in it.
constexpr std::wstring_view kTemplate = LR"(<?xml version='1.0'?>
<FDT xmlns='x-schema:DTMDocumentationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     xmlns:dtmInfo='x-schema:DTMInformationSchema.xml' title=''>
<fdt:VersionInformation name='' vendor='' version='' date=''/>
<DocumentVariables fdt:name=''/>
</FDT>)";

constexpr std::wstring_view kList = L"DocumentVariables";
constexpr std::wstring_view kUnit = L"fdt:Unit";

// The default argument is evaluated at the call, so the error names the method that lacked its
// element, not this helper.
const CXMLNode& Require(const CXMLNode& node, std::source_location where = std::source_location::current())
{
    if (!node)
        throw CBaseException(EError::NotInitialized, {}, where);
    return node;
}

} // namespace

void CDocumentation::Create(std::wstring_view title, std::wstring_view name, std::wstring_view vendor,
                            std::wstring_view version, std::wstring_view date, std::wstring_view topListName)
{
    const CXMLNode root = GetXMLLoader().LoadFromString(kTemplate, true).Root();
    root.SetAttribute(L"title", title);
    WriteVersionInformation(root.Select(L"fdt:VersionInformation"), name, vendor, version, date);
    m_currentList = m_topList = root.Select(kList);
    // Without this, a unit added right after a second Create would go into the previous document.
    m_lastVariable = {};
    SetTopListName(topListName);
}

void CDocumentation::SetTopListName(std::wstring_view name)
{
    Require(m_topList).SetAttribute(L"fdt:name", name);
}

void CDocumentation::PushVariableList(std::wstring_view name)
{
    const CXMLNode list = Require(m_currentList).CreateElement(kList);
    // A plain append would put the new list behind variables that the current list already holds.
    m_currentList = InsertChildInSchemaOrder(m_currentList, list, {&kList, 1}).SetAttribute(L"fdt:name", name);
    m_lastVariable = {};
}

void CDocumentation::PopVariableList()
{
    // The parent of the top list is the FDT root, whose name differs, so the climb ends there.
    // With lists top, A and B nested, three pops go to A, to top, and stay at top.
    if (m_currentList && m_currentList.Parent().Name() == kList)
        m_currentList = m_currentList.Parent();
    m_lastVariable = {};
}

void CDocumentation::AddDocumentVariable(std::wstring_view name, std::wstring_view display, FdtStatusFlag status)
{
    m_lastVariable = Require(m_currentList).AppendElement(L"DocumentVariable");
    m_lastVariable.SetAttribute(L"fdt:name", name).SetAttribute(L"fdt:display", display);
    if (status != FdtStatusFlag::None)
        m_lastVariable.SetAttribute(L"fdt:statusFlag", StatusFlagToString(status));
}

void CDocumentation::AddUnit(std::wstring_view unit)
{
    // Checked before the empty text, so a missing variable throws even when there is no unit to
    // add.
    const CXMLNode& variable = Require(m_lastVariable);
    if (unit.empty())
        return;
    // The unit is written as an enumeration with a single entry: index 1, named by the unit text.
    InsertChildInSchemaOrder(variable, variable.CreateElement(kUnit), {})
        .AppendElement(L"fdt:EnumeratorVariable")
        .AppendElement(L"fdt:Variable")
        .AppendElement(L"fdt:EnumeratorEntry")
        .SetAttribute(L"index", L"1")
        .SetAttribute(L"name", unit);
}

void CDocumentation::AddRange(std::wstring_view lower, std::wstring_view upper)
{
    const CXMLNode& variable = Require(m_lastVariable);
    // One bound is enough: "0" and "" write both elements, the upper one with an empty number.
    if (lower.empty() && upper.empty())
        return;
    const CXMLNode ranges = InsertChildInSchemaOrder(variable, variable.CreateElement(L"fdt:Ranges"), {&kUnit, 1});
    const CXMLNode range = ranges.AppendElement(L"fdt:Range");
    range.AppendElement(L"fdt:LowerRange").AppendElement(L"fdt:NumberData").SetAttribute(L"number", lower);
    range.AppendElement(L"fdt:UpperRange").AppendElement(L"fdt:NumberData").SetAttribute(L"number", upper);
}

std::wstring CDocumentation::GetXML() const
{
    return m_topList ? m_topList.Document().Xml() : std::wstring();
}
