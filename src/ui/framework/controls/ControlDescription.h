// Reads the element that describes a control in a layout description. Sizes, counts and the group type must be whole
// decimal numbers and throw otherwise; the other readings make do with any text. Thread of the document.
#pragma once

#include "base/xml/XmlNode.h"
#include "ui/framework/controls/BitLists.h"
#include "ui/framework/controls/ChoiceCollection.h"

namespace ControlDescription {

// 0 when the description leaves the identifier to the factory.
int ReadControlId(const CXMLNode& control);
// True for "1" and when absent. ControlData has a more lenient rule.
bool ReadEnabled(const CXMLNode& control);
std::wstring ReadLabel(const CXMLNode& control);
std::wstring ReadUnit(const CXMLNode& control);
std::wstring ReadTag(const CXMLNode& control);
POINT ReadLocation(const CXMLNode& control);
int ReadGroupType(const CXMLNode& control);
int ReadLabelLines(const CXMLNode& control);

// -1 when absent.
int ReadControlWidth(const CXMLNode& control);
int ReadControlHeight(const CXMLNode& control);
int ReadStringLength(const CXMLNode& control);
int ReadActionId(const CXMLNode& control);

std::wstring ReadImagePath(const CXMLNode& control);
uint32_t ReadResourceId(const CXMLNode& control);
SIZE ReadImageSize(const CXMLNode& control);

// From the descendants at any depth, in document order.
CChoiceCollection ReadChoices(const CXMLNode& control);
CBitEntryCollection ReadBits(const CXMLNode& control);
CBitEnumeratorList ReadBitEnumerators(const CXMLNode& control);

// A setting of the whole description; this searches the document that holds the node.
bool ReadEnableIconTooltip(const CXMLNode& node);

} // namespace ControlDescription
