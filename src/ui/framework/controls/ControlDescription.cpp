/*
 * Turns the attributes of an XML element into values, with a fallback for those that are absent.
 * Numbers go through Lenient, which makes do with what it finds, or through Strict, which throws
 * on text that is no number. Paths that start with ./ stay at the element or its direct children,
 * .// reaches all descendants, and // searches the whole document. The functions keep no state and
 * can be called in any order.
 */
#include "ui/framework/controls/ControlDescription.h"

#include "base/text/Conversions.h"
#include "ui/framework/GlobalUtilities.h"

using CGlobalUtilities::GetNodeValue;

namespace {

// The leading digits; a minus sign counts.
int32_t Lenient(const CXMLNode& node, std::wstring_view query, std::wstring_view fallback = {})
{
    // The cast restores the sign: "-1" becomes 4294967295 as unsigned and -1 again here.
    return static_cast<int32_t>(CGlobalUtilities::ToULong(GetNodeValue(node, query, fallback)));
}

int32_t Strict(const CXMLNode& node, std::wstring_view query, std::wstring_view fallback)
{
    // The fallback is converted in the same way, so it must be a whole number too.
    return CConversions::to_long(GetNodeValue(node, query, fallback));
}

} // namespace

namespace ControlDescription {

int ReadControlId(const CXMLNode& control)
{
    return Lenient(control, L"./@controlId");
}

bool ReadEnabled(const CXMLNode& control)
{
    // The text is compared as it stands, so "true" counts as disabled.
    return GetNodeValue(control, L"./@enabled", L"1") == L"1";
}

std::wstring ReadLabel(const CXMLNode& control)
{
    return GetNodeValue(control, L"./@label");
}

std::wstring ReadUnit(const CXMLNode& control)
{
    return GetNodeValue(control, L"./@unit");
}

std::wstring ReadTag(const CXMLNode& control)
{
    return GetNodeValue(control, L"./@tag");
}

POINT ReadLocation(const CXMLNode& control)
{
    return {Lenient(control, L".//Location/@x"), Lenient(control, L".//Location/@y")};
}

int ReadGroupType(const CXMLNode& control)
{
    return Strict(control, L"./@groupType", L"0");
}

int ReadLabelLines(const CXMLNode& control)
{
    return Strict(control, L"./OverwriteLabelLines/@labelLines", L"1");
}

int ReadControlWidth(const CXMLNode& control)
{
    // The -1 is below both lower limits that OverrideSize is called with, so an absent width
    // leaves the control's default.
    return Strict(control, L"./OverwriteSize/@controlWidth", L"-1");
}

int ReadControlHeight(const CXMLNode& control)
{
    return Strict(control, L"./OverwriteSize/@controlHeight", L"-1");
}

int ReadStringLength(const CXMLNode& control)
{
    return Strict(control, L"./@stringLength", L"-1");
}

int ReadActionId(const CXMLNode& control)
{
    return Lenient(control, L"./@actionId", L"-1");
}

std::wstring ReadImagePath(const CXMLNode& control)
{
    return GetNodeValue(control, L"./@imagePath");
}

uint32_t ReadResourceId(const CXMLNode& control)
{
    // The way through a signed number loses nothing: 4294967295 becomes -1 and then 4294967295
    // again.
    return Lenient(control, L"./@resourceId");
}

SIZE ReadImageSize(const CXMLNode& control)
{
    return {Lenient(control, L"./@width"), Lenient(control, L"./@height")};
}

CChoiceCollection ReadChoices(const CXMLNode& control)
{
    CChoiceCollection choices;
    for (const CXMLNode& choice : control.SelectAll(L".//Choice"))
        choices.Add({GetNodeValue(choice, L"./@caption"), ReadTag(choice)});
    return choices;
}

CBitEntryCollection ReadBits(const CXMLNode& control)
{
    CBitEntryCollection bits;
    // The number stays signed, because SetBitEntries makes a box that ignores clicks out of a
    // negative one.
    for (const CXMLNode& bit : control.SelectAll(L".//Bit"))
        bits.push_back({ReadLabel(bit), Lenient(bit, L"./@value")});
    return bits;
}

CBitEnumeratorList ReadBitEnumerators(const CXMLNode& control)
{
    CBitEnumeratorList enumerators;
    for (const CXMLNode& item : control.SelectAll(L".//BitEnumerator")) {
        // The value is a mask here, so "-1" stands for all 32 bits.
        enumerators.push_back(
            {ReadLabel(item), static_cast<uint32_t>(Lenient(item, L"./@value")), GetNodeValue(item, L"./@tooltip")});
    }
    return enumerators;
}

bool ReadEnableIconTooltip(const CXMLNode& node)
{
    return GetNodeValue(node, L"//ApplicationArea/@enableIconTooltip") == L"1";
}

} // namespace ControlDescription
