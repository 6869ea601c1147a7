// A document as one short line that a test can spell out: "Name[attribute=value](Child Child)". It shows names as
// written, in order, and no namespace declarations.
#pragma once

#include "base/xml/XmlLoader.h"

inline constexpr wchar_t kDeclareFdt[] = L" xmlns:fdt='x-schema:FDTDataTypesSchema.xml' ";

inline std::wstring Outline(const CXMLNode& element)
{
    std::wstring attributes;
    for (const CXMLNode& attribute : element.Attributes())
        if (!attribute.Name().starts_with(L"xmlns"))
            attributes += (attributes.empty() ? L"[" : L" ") + attribute.Name() + L"=" + attribute.Text();
    std::wstring children;
    for (const CXMLNode& child : element.Children())
        children += (children.empty() ? L"(" : L" ") + Outline(child);
    return element.Name() + attributes + (attributes.empty() ? L"" : L"]") + children + (children.empty() ? L"" : L")");
}

// Going through the text also proves that it parses.
inline std::wstring Outline(std::wstring_view text, std::wstring_view query = L"/*")
{
    return Outline(GetXMLLoader().LoadFromString(text).Select(query));
}
