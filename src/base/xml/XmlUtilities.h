// Reading and changing a document by query, with the DTM's error codes for what is missing. The thread that uses the
// document may call them. An empty node where one is needed throws InvalidArgument.
#pragma once

#include "base/xml/XmlNode.h"

#include <span>
#include <string>
#include <string_view>

namespace CXMLUtilities {

// The value of the attribute or text that the query selects. Without one: InvalidXPath when mandatory, else empty.
std::wstring GetNodeValue(const CXMLNode& node, std::wstring_view query, bool mandatory);
// Does nothing when the node is empty or nothing is selected.
void SetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view value);

// An empty query means the node itself. When mandatory, a missing element throws InvalidXPath and a missing attribute
// MissingAttribute.
std::wstring GetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, bool mandatory);
// Does nothing when nothing is selected.
void SetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, std::wstring_view value);

void RemoveXMLAttribute(const CXMLNode& element, std::wstring_view name);
void RemoveXMLElement(const CXMLNode& node);
void ReplaceXMLElement(const CXMLNode& oldNode, const CXMLNode& newNode);

// These return the node that was inserted.
CXMLNode InsertChildNode(const CXMLNode& parent, const CXMLNode& child, bool clone, bool asFirst);
CXMLNode InsertChildNodeAt(const CXMLNode& node, std::wstring_view query, const CXMLNode& child, bool clone,
                           bool asFirst);
// Inserts after the leading children whose name or base name is among those that the schema puts first.
CXMLNode InsertChildInSchemaOrder(const CXMLNode& parent, const CXMLNode& child,
                                  std::span<const std::wstring_view> precedingNames);
// The first child element of that name; a missing one is appended.
CXMLNode FindOrAppendChild(const CXMLNode& parent, std::wstring_view name);

// False also for an empty node.
bool NodeExists(const CXMLNode& node, std::wstring_view query);
// A detached copy of an element, under a new name unless that is empty.
CXMLNode CloneNode(const CXMLNode& source, std::wstring_view newName = {});

} // namespace CXMLUtilities
