/*
 * Keeps one branding document behind a mutex and answers questions about it. Initialize fills it,
 * and until that has succeeded the queries give empty results. The two document queries hand out
 * copies, while the path queries meet in GetPath, which picks a starting node, reads a path
 * attribute below it and makes the path absolute. Exceptions from reading the XML end in GuardLog,
 * so a caller sees a failure only as a missing result.
 */
#include "dtm/documents/BrandingManager.h"

#include "base/errors/Guard.h"
#include "base/system/Paths.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/DTMInformationDocument.h"

namespace {

constexpr std::wstring_view kDeviceTypes = L"/DTMBrandingData/SupportedDeviceTypes/DeviceType";

// In a document of its own, so that the caller needs no lock and cannot change the branding data.
CXMLNode CopyOut(const CXMLNode& element)
{
    return GetXMLLoader().LoadFromString(element.Xml()).Root();
}

} // namespace

bool CBrandingManager::Initialize(std::wstring_view path)
{
    const std::scoped_lock lock(m_mutex);
    GuardLog([&] {
        const CXMLNode document = GetXMLLoader().LoadFromFile(MakeAbsolutePath(path));
        // A file that fails to load or has another root leaves the earlier document in place, so
        // after a second call true may stand for the old data.
        if (document.Select(L"/DTMBrandingData"))
            m_document = document;
    });
    return static_cast<bool>(m_document);
}

CXMLNode CBrandingManager::GetDTMInformation() const
{
    const std::scoped_lock lock(m_mutex);
    if (!m_document)
        return {};
    CXMLNode information;
    GuardLog([&] {
        information = CopyOut(m_document.Select(L"/DTMBrandingData/DTMInformationXML/FDT"));
        // The list of the template is reused if there is one. Otherwise it is created in the
        // namespace of the information schema, so that it belongs to the same vocabulary as its
        // parent.
        CXMLNode list = information.Select(L"./DtmInfo/DtmDeviceTypes");
        if (!list)
            list = information.Select(L"./DtmInfo").AppendElement(L"DtmDeviceTypes", kInformationNamespace);
        // Cloning leaves the entry in the branding data, where the next call needs it again.
        for (const CXMLNode& deviceType : m_document.SelectAll(L"//SupportedDeviceTypes/DeviceType"))
            list.AppendChild(deviceType.Select(L"./DeviceTypeInfoXML/fdt:DtmDeviceType").Clone());
    });
    return information;
}

CXMLNode CBrandingManager::GetDeviceIdentInformation(std::wstring_view deviceTypeName,
                                                     std::wstring_view protocolId) const
{
    const std::scoped_lock lock(m_mutex);
    CXMLNode identification;
    GuardLog([&] {
        const CXMLNode deviceType =
            m_document ? m_document.SelectWhere(kDeviceTypes, L"name", deviceTypeName) : CXMLNode();
        if (!deviceType)
            return;
        // The protocol stands on the parent of the FDT root. The first match wins, because a
        // filled result stops further comparisons.
        for (const CXMLNode& root : deviceType.SelectAll(L"DTMDeviceIdentInfoXML/FDT"))
            if (!identification && CStringUtilities::IsEqual(root.Parent().Attribute(L"protocolId"), protocolId, true))
                identification = CopyOut(root);
    });
    return identification;
}

std::wstring CBrandingManager::GetCompanyLogoPath() const
{
    return GetPath(std::nullopt, L"/DTMBrandingData/CompanyLogo");
}

std::wstring CBrandingManager::GetAboutFilePath() const
{
    return GetPath(std::nullopt, L"/DTMBrandingData/AboutFile");
}

std::wstring CBrandingManager::GetDeviceIconPath(std::wstring_view deviceTypeName) const
{
    return GetPath(deviceTypeName, L"DeviceIcon");
}

std::wstring CBrandingManager::GetDevicePicturePath(std::wstring_view deviceTypeName) const
{
    return GetPath(deviceTypeName, L"DevicePicture");
}

std::wstring CBrandingManager::GetLargeDevicePicturePath(std::wstring_view deviceTypeName) const
{
    // An empty name passed on to GetPath would be searched for as a device type and end as a
    // logged error.
    if (deviceTypeName.empty())
        return GetPath(std::nullopt, L"//LargeDevicePicture");
    return GetPath(deviceTypeName, L"LargeDevicePicture");
}

std::wstring CBrandingManager::GetCFFFilePath(std::wstring_view deviceTypeName) const
{
    return GetPath(deviceTypeName, L"CFFFile");
}

// The query starts at the named device type, or without a name at the document.
std::wstring CBrandingManager::GetPath(std::optional<std::wstring_view> deviceTypeName, std::wstring_view query,
                                       std::source_location where) const
{
    // The public getters leave the locking to this line, as a std::mutex must not be locked twice
    // by one thread.
    const std::scoped_lock lock(m_mutex);
    if (!m_document)
        return {};
    std::wstring path;
    const auto find = [&] {
        const CXMLNode start =
            deviceTypeName ? m_document.SelectWhere(kDeviceTypes, L"name", *deviceTypeName) : m_document;
        // The document was tested above, so an empty start means that a name was given and not
        // found, and deviceTypeName holds a value. For "X" and "CFFFile" the logged query ends in
        // DeviceType[@name='X']/CFFFile.
        if (!start)
            throw CBaseException(EError::InvalidXPath,
                                 Format(L"%s[@name='%s']/%s", kDeviceTypes, *deviceTypeName, query));
        path = MakeAbsolutePath(CXMLUtilities::GetAttributeValue(start, query, L"path", true));
    };
    // The default argument is evaluated where GetPath is called, so the log points to the getter
    // and not to this helper.
    GuardLog(find, where);
    return path;
}
