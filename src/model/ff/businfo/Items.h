// How values stand in the bus information. Each is an element with one attribute, as in <SlotTime slotTime="8"/>, and
// is written alike wherever its name occurs. For the thread that uses the document.
#pragma once

#include "base/xml/XmlNode.h"
#include "model/ff/mib/FFMIBCache.h"

// Lower-case digits, at least two a byte.
std::wstring ToHexText(uint32_t value, uint32_t byteCount);
std::wstring PadToEvenLength(std::wstring_view text);

// An empty handle also when the parent is one.
CXMLNode FindChild(const CXMLNode& parent, std::wstring_view name);
CXMLNode FindItem(const CXMLNode& parent, std::wstring_view name);

// These write in order and stop at the first value whose element is missing. One without a text stays as it is.
// The first answers whether it came to the end, the second with the values that it came to.
bool WriteItems(const CXMLNode& parent, const MibValues& values);
MibValues WriteLeadingItems(const CXMLNode& parent, MibValues values);
// Missing elements are appended, with an empty attribute when there is no text.
void WriteOrAppendItems(const CXMLNode& parent, const MibValues& values);

// The values with some of their texts taken from elsewhere.
MibValues Override(MibValues values, const MibValues& overrides);

void SetListCount(const CXMLNode& list, size_t count);
// Replaces the list's content. The entries' values are asked for one by one, numbered from 0. Without an entry
// name they go into the list itself.
void GenerateList(const CXMLNode& list, std::wstring_view entryName, size_t count,
                  const std::function<MibValues(uint16_t entry)>& valuesOf);
