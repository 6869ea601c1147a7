// The FDT information document: who the DTM is and which device types it serves. Its content comes from the branding
// data. One thread at a time may use it. Failures leave as CBaseException.
#pragma once

#include "base/xml/XmlNode.h"

#include <cstdint>

class CDeviceType;
class IDTMStatus;

inline constexpr std::wstring_view kInformationNamespace = L"x-schema:DTMInformationSchema.xml";

class CDTMInformationDocument
{
public:
    struct Version
    {
        uint32_t major = 0;
        uint32_t minor = 0;
        uint32_t release = 0;
        uint32_t build = 0;

        bool operator==(const Version&) const = default;
    };

    // Handed on to the device types that GetDeviceType binds.
    void SetDTMStatus(const IDTMStatus* status) { m_status = status; }

    // Both translate the document. After a failure there is none.
    void LoadTemplate(std::wstring_view text);
    void LoadTemplateFromFile(const std::wstring& path);
    // Throws NotInitialized while nothing is loaded.
    std::wstring GetXML() const;
    const CXMLNode& GetDocument() const { return m_document; }

    Version GetFdtVersion() const;
    void SetFdtVersion(const Version& version);
    void SetVersionInformation(std::wstring_view name, std::wstring_view vendor, std::wstring_view version,
                               std::wstring_view date);
    // A new path goes before the older ones.
    void AddSchemaPath(std::wstring_view busCategory, std::wstring_view path);

    // Appends a copy; null adds nothing.
    void AddDeviceType(const CDeviceType* deviceType);
    int32_t GetDeviceTypeCount() const;
    // Binds the device type to the entry in this document. False when there is no such entry.
    bool GetDeviceType(int32_t index, CDeviceType& deviceType) const;
    // Compares identifier and name.
    bool ContainsDeviceType(const CDeviceType& deviceType) const;

private:
    void Take(CXMLNode document);

    CXMLNode m_document;
    const IDTMStatus* m_status = nullptr;
};
