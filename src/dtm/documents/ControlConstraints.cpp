#include "dtm/documents/ControlConstraints.h"

namespace {

CXMLNode FindOrAppend(const CXMLNode& parent, std::wstring_view name)
{
    const CXMLNode child = parent.Select(name);
    return child ? child : parent.AppendElement(name);
}

} // namespace

void WriteValidator(const CXMLNode& parent, bool isDouble, std::wstring_view min, std::wstring_view max)
{
    FindOrAppend(parent, L"Validator")
        .SetAttribute(L"type", isDouble ? L"numericRange_double" : L"numericRange")
        .SetAttribute(L"min", min)
        .SetAttribute(L"max", max);
}

void WriteChoiceCollection(const CXMLNode& parent, std::wstring_view caption, std::wstring_view tag)
{
    FindOrAppend(parent, L"ChoiceCollection")
        .AppendElement(L"Choice")
        .SetAttribute(L"caption", caption)
        .SetAttribute(L"tag", tag);
}

void WriteBitEnumeratorList(const CXMLNode& parent, std::wstring_view label, uint32_t value, std::wstring_view tooltip,
                            std::wstring_view status)
{
    FindOrAppend(parent, L"BitEnumeratorList")
        .AppendElement(L"BitEnumerator")
        .SetAttribute(L"label", label)
        .SetAttribute(L"value", std::to_wstring(value))
        .SetAttribute(L"tooltip", tooltip)
        .SetAttribute(L"status", status);
}
