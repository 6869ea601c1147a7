// The document with which FDT answers a communication request that failed. Any thread that has entered COM.
#pragma once

#include "base/text/FdtEnums.h"
#include "base/xml/XmlNode.h"

#include <string>
#include <string_view>

// An empty error code or descriptor is left out.
std::wstring CreateCommunicationErrorDocument(FdtCommunicationError kind, std::wstring_view tag,
                                              std::wstring_view errorCode = {}, std::wstring_view descriptor = {},
                                              std::wstring_view rootNamespace = {});
// Throws InvalidXml for a text that is not XML.
bool IsCommunicationErrorDocument(std::wstring_view text);
bool IsCommunicationErrorDocument(const CXMLNode& document);
