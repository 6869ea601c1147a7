// Prints what an export document says about the module.
#pragma once

#include "base/xml/XmlNode.h"

namespace host {

void PrintLine(std::wstring_view text = {});
void PrintSegments(const CXMLNode& exported);
void PrintAlerts(const CXMLNode& exported);

} // namespace host
