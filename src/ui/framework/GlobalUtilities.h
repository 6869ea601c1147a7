// The small XML, number and registry operations that the user interfaces share. Errors of the DOM, and the use of an
// empty node, are thrown as _com_error.
#pragma once

#include "base/xml/XmlNode.h"

#include <cstdint>

namespace CGlobalUtilities {

// Empty when the text or file does not parse. Nothing is validated and nothing that it names is fetched. A text that
// declares entities is refused, and so is a file with any DTD.
CXMLNode LoadXMLDocument(std::wstring_view text);
CXMLNode LoadXMLFile(std::wstring_view path);

// The default applies only when nothing is selected, not to an empty value.
std::wstring GetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view defaultValue = {});

// Both answer whether something was selected and written. An empty query for an attribute means the node itself.
bool SetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view value);
bool SetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, std::wstring_view value);

// Gives the target copies of the source's children in place of its own.
void ReplaceChildNodes(const CXMLNode& target, const CXMLNode& source);

// The leading decimal number, or 0.
uint32_t ToULong(std::wstring_view text);
std::wstring ToString(uint32_t number);

// Halves go away from zero.
double RoundToDecimals(double value, int decimals);

// Empty when the value is missing or longer than 254 characters.
std::wstring ReadRegistryString(HKEY root, const std::wstring& subKey, const std::wstring& valueName);

// With the closing backslash; empty when it cannot be had.
std::wstring GetModuleFolder(HMODULE module);

} // namespace CGlobalUtilities
