// Reads XML\DTMInfo.xml: what the product is called, its device types, and where its pictures and capabilities files
// are. Nothing throws: a failure is logged and gives an empty result, as every query does while nothing is loaded.
// Any thread that has entered COM may call it.
#pragma once

#include "base/xml/XmlNode.h"

#include <mutex>
#include <source_location>

class CBrandingManager
{
public:
    // A relative path starts at the installation. Returns whether branding data is held afterwards.
    bool Initialize(std::wstring_view path);

    // The root of a new information document that lists all the device types.
    CXMLNode GetDTMInformation() const;
    // The root of the identification document. The protocol is compared without regard to case.
    CXMLNode GetDeviceIdentInformation(std::wstring_view deviceTypeName, std::wstring_view protocolId) const;

    // These paths are absolute.
    std::wstring GetCompanyLogoPath() const;
    std::wstring GetAboutFilePath() const;
    std::wstring GetDeviceIconPath(std::wstring_view deviceTypeName) const;
    std::wstring GetDevicePicturePath(std::wstring_view deviceTypeName) const;
    // An empty name gives the first large picture of the file.
    std::wstring GetLargeDevicePicturePath(std::wstring_view deviceTypeName) const;
    std::wstring GetCFFFilePath(std::wstring_view deviceTypeName) const;

private:
    std::wstring GetPath(std::optional<std::wstring_view> deviceTypeName, std::wstring_view query,
                         std::source_location where = std::source_location::current()) const;

    mutable std::mutex m_mutex;
    CXMLNode m_document;
};
