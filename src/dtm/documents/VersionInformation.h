// The fdt:VersionInformation element that several FDT documents share. The thread that uses the document may call it.
#pragma once

#include "base/xml/XmlNode.h"

inline void WriteVersionInformation(const CXMLNode& element, std::wstring_view name, std::wstring_view vendor,
                                    std::wstring_view version, std::wstring_view date)
{
    element.SetAttribute(L"name", name).SetAttribute(L"vendor", vendor);
    element.SetAttribute(L"version", version).SetAttribute(L"date", date);
}
