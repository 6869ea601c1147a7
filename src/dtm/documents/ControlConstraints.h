// Adds the allowed values to a control's data element. Calls on one parent share one container element. The thread that
// uses the document may call them.
#pragma once

#include "base/xml/XmlNode.h"

#include <cstdint>

// A second call overwrites the first.
void WriteValidator(const CXMLNode& parent, bool isDouble, std::wstring_view min, std::wstring_view max);
// Each call appends one entry.
void WriteChoiceCollection(const CXMLNode& parent, std::wstring_view caption, std::wstring_view tag);
void WriteBitEnumeratorList(const CXMLNode& parent, std::wstring_view label, uint32_t value, std::wstring_view tooltip,
                            std::wstring_view status);
