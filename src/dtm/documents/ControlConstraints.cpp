/*
 * Writes three kinds of constraint below a data element: a numeric range, a choice and a named
 * bit. The range is held in attributes of its container and is therefore replaced, while choices
 * and bits are child elements that pile up in the order of the calls, without a check for
 * duplicates.
 */
#include "dtm/documents/ControlConstraints.h"

#include "base/xml/XmlUtilities.h"

using CXMLUtilities::FindOrAppendChild;

void WriteValidator(const CXMLNode& parent, bool isDouble, std::wstring_view min, std::wstring_view max)
{
    FindOrAppendChild(parent, L"Validator")
        .SetAttribute(L"type", isDouble ? L"numericRange_double" : L"numericRange")
        .SetAttribute(L"min", min)
        .SetAttribute(L"max", max);
}

void WriteChoiceCollection(const CXMLNode& parent, std::wstring_view caption, std::wstring_view tag)
{
    FindOrAppendChild(parent, L"ChoiceCollection")
        .AppendElement(L"Choice")
        .SetAttribute(L"caption", caption)
        .SetAttribute(L"tag", tag);
}

void WriteBitEnumeratorList(const CXMLNode& parent, std::wstring_view label, uint32_t value, std::wstring_view tooltip,
                            std::wstring_view status)
{
    // The value is written as decimal text, so the bit 0x10 appears as "16".
    FindOrAppendChild(parent, L"BitEnumeratorList")
        .AppendElement(L"BitEnumerator")
        .SetAttribute(L"label", label)
        .SetAttribute(L"value", std::to_wstring(value))
        .SetAttribute(L"tooltip", tooltip)
        .SetAttribute(L"status", status);
}
