#include "ui/framework/GlobalUtilities.h"

#include "base/errors/Guard.h"
#include "base/system/Paths.h"
#include "base/text/NumberParser.h"
#include "base/xml/XmlLoader.h"

#include <cmath>

namespace CGlobalUtilities {

CXMLNode LoadXMLDocument(std::wstring_view text)
{
    // A few nested entities can take any amount of time and memory to expand, so the parser never sees one.
    if (text.find(L"<!ENTITY", text.find(L"<!DOCTYPE")) != text.npos)
        return {};
    ComPtr<IXMLDOMDocument2> document;
    if (FAILED(document.CreateInstance(L"Msxml2.DOMDocument.3.0")))
        return {};
    CheckResult(document->put_validateOnParse(VARIANT_FALSE));
    CheckResult(document->put_resolveExternals(VARIANT_FALSE));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(document->loadXML(ToBstr(text), &loaded)) || !loaded)
        return {};
    return CXMLNode(ComPtr<IXMLDOMNode>(document));
}

CXMLNode LoadXMLFile(std::wstring_view path)
{
    return Guard([&] { return CXMLLoader().LoadFromFile(std::wstring(path)); }, [] { return CXMLNode(); });
}

std::wstring GetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view defaultValue)
{
    return node.SelectText(query).value_or(std::wstring(defaultValue));
}

bool SetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view value)
{
    const CXMLNode target = node.Select(query);
    if (target)
        target.SetText(value);
    return static_cast<bool>(target);
}

bool SetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, std::wstring_view value)
{
    const CXMLNode target = node && !query.empty() ? node.Select(query) : node;
    if (target)
        target.SetAttribute(name, value);
    return static_cast<bool>(target);
}

void ReplaceChildNodes(const CXMLNode& target, const CXMLNode& source)
{
    const std::vector<CXMLNode> originals = source.ChildNodes();
    for (const CXMLNode& child : target.ChildNodes())
        child.Remove();
    for (const CXMLNode& child : originals)
        target.AppendChild(child.Clone());
}

uint32_t ToULong(std::wstring_view text)
{
    return ParseNumberPrefix<uint32_t>(text).value;
}

std::wstring ToString(uint32_t number)
{
    return std::to_wstring(number);
}

double RoundToDecimals(double value, int decimals)
{
    const double withNextDigit = value * std::pow(10.0, decimals + 1);
    return std::trunc((withNextDigit + (value < 0 ? -5 : 5)) / 10) / std::pow(10.0, decimals);
}

std::wstring ReadRegistryString(HKEY root, const std::wstring& subKey, const std::wstring& valueName)
{
    constexpr size_t kMaxCharacters = 255;
    wchar_t text[kMaxCharacters + 1]{};
    DWORD bytes = kMaxCharacters * sizeof(wchar_t);
    const LSTATUS status =
        RegGetValueW(root, subKey.c_str(), valueName.c_str(), RRF_RT_ANY | RRF_NOEXPAND, nullptr, text, &bytes);
    return status == ERROR_SUCCESS ? text : L"";
}

std::wstring GetModuleFolder(HMODULE module)
{
    return GetModuleDirectory(module);
}

} // namespace CGlobalUtilities
