// Writes a document as text, element by element. Every value is escaped and characters that XML forbids are replaced,
// so the result always parses. It needs no COM; one thread at a time may use a writer.
//
//     CXMLWriter xml;
//     xml.AddElement(L"progress").SetAttribute(L"message", text).SetAttribute(L"pos", 40);
//     return xml.GetXml(); // <progress message="..." pos="40"/>
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text with U+FFFD in place of every character that XML 1.0 forbids.
std::wstring ReplaceForbiddenXmlCharacters(std::wstring_view text);
// The text made fit for an element's content or an attribute value in either kind of quotes.
std::wstring EscapeXml(std::wstring_view text);

class CXMLWriter
{
public:
    // Opens a child of the current element and makes it current. Names are written as they are given.
    CXMLWriter& AddElement(std::wstring_view name);
    // Also declares the namespace for the name's prefix (or as the default), unless it is in force already.
    CXMLWriter& AddElementNS(std::wstring_view name, std::wstring_view namespaceUri);
    // A whole child with nothing but text in it; the current element stays.
    CXMLWriter& AddTextElement(std::wstring_view name, std::wstring_view text);
    CXMLWriter& AddText(std::wstring_view text);
    // Content that is XML already: another writer's result, or CXMLNode::Xml of an element.
    CXMLWriter& AddXml(std::wstring_view fragment);
    // Closes the current element, if there is one.
    CXMLWriter& MoveToParent();

    // Sets or replaces an attribute of the current element, also after its children were written.
    CXMLWriter& SetAttribute(std::wstring_view name, std::wstring_view value);
    // Integers in decimal, booleans as 1 and 0.
    template <std::integral Number>
    CXMLWriter& SetAttribute(std::wstring_view name, Number value)
    {
        return SetAttribute(name, std::to_wstring(+value));
    }
    CXMLWriter& SetAttributeIfNotEmpty(std::wstring_view name, std::wstring_view value);

    // What was written so far, with the open elements closed. It has no XML declaration and no indentation.
    std::wstring GetXml() const;

private:
    struct OpenElement
    {
        std::wstring name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        std::wstring content;
    };

    std::wstring& Content();

    std::vector<OpenElement> m_open;
    std::wstring m_finished;
};
