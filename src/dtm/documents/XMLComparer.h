// Compares two element trees by their attributes. The thread that uses the documents may call it.
#pragma once

#include "base/xml/XmlNode.h"

namespace CXMLComparer {

// True when both trees hold the same attribute values under the same paths, equally often. Order, text content,
// namespace declarations and elements without attributes do not count.
bool Compare(const CXMLNode& first, const CXMLNode& second);

} // namespace CXMLComparer
