/*
 * Answers questions about the product by joining two sources: the branding XML, which names the
 * device types, logos and vendor, and the version resource of the DTM's own library. The library's
 * version takes the place of the versions written in the branding data when the information
 * document is filled. Single items are looked up by key.
 */
#include "core/ProductInformation.h"

#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/system/FileVersionReader.h"
#include "base/xml/XmlUtilities.h"
#include "device/KWZFFDeviceModel.h"
#include "dtm/documents/DTMInformationDocument.h"
#include "dtm/documents/DeviceType.h"
#include "platform/com/Module.h"

namespace {

// Empty when the library has no version resource.
std::wstring GetDTMFileVersion()
{
    CFileVersionReader reader;
    return reader.LoadFromModule(ModuleInstance()) ? reader.GetFileVersion() : std::wstring();
}

} // namespace

bool CProductInformation::SupportsDeviceType(std::wstring_view name) const
{
    const CXMLNode information = m_branding.GetDTMInformation();
    // Without branding data the first operand is already false, so no device type is supported and
    // nothing is searched.
    return information && information.SelectWhere(L".//fdt:DtmDeviceType/fdt:VersionInformation", L"name", name);
}

void CProductInformation::FillInformation(CDTMInformationDocument& document) const
{
    std::wstring version = GetDTMFileVersion();
    if (version.empty()) {
        LogError(L"The file version of the DTM cannot be read.");
        // The document gets a placeholder version rather than an empty one; FindItem, in contrast,
        // returns the empty text.
        version = L"0.0.0";
    }
    const CXMLNode information = m_branding.GetDTMInformation();
    CXMLUtilities::SetNodeValue(information, L".//DtmInfo/fdt:VersionInformation/@version", version);
    for (const CXMLNode& deviceType : information.SelectAll(L".//fdt:DtmDeviceType"))
        CXMLUtilities::SetNodeValue(deviceType, L"fdt:VersionInformation/@version", version);
    // The template is loaded from the text of the node, so the versions have to be written into it
    // before this.
    document.LoadTemplate(information.Xml());

    CDeviceType deviceType;
    // The loop ends when GetDeviceType finds nothing at the index. A device type without an icon
    // path is left as it is.
    for (int32_t index = 0; document.GetDeviceType(index, deviceType); ++index) {
        if (const std::wstring icon = m_branding.GetDeviceIconPath(deviceType.GetVerInfo_Name()); !icon.empty())
            deviceType.AddDeviceIcon(kNoGraphicState, icon);
    }
}

std::optional<std::wstring> CProductInformation::FindItem(std::wstring_view key, std::wstring_view deviceTypeName) const
{
    const auto versionInformation = [&](std::wstring_view attribute) {
        return CXMLUtilities::GetAttributeValue(m_branding.GetDTMInformation(), L"DtmInfo/fdt:VersionInformation",
                                                attribute, false);
    };
    const auto versionText = [] {
        const std::wstring version = GetDTMFileVersion();
        return version.empty() ? version : L"Version: " + version;
    };
    // The table holds functions, not values, so that only the item asked for is computed. They
    // capture by reference and must not outlive the call.
    const std::pair<std::wstring_view, std::function<std::wstring()>> items[] = {
        {L"CompanyLogoPath", [&] { return m_branding.GetCompanyLogoPath(); }},
        {L"DeviceLogoPath", [&] { return m_branding.GetDevicePicturePath(deviceTypeName); }},
        {L"ABOUT_VIEW_URL", [&] { return m_branding.GetAboutFilePath(); }},
        {L"DeviceCategory", [] { return TranslateText(L"ID_CATEGORY_OF_DEVICE"); }},
        {L"Manufacturer", [] { return TranslateText(L"ID_MANUFACTURER"); }},
        {L"DTMName", [&] { return versionInformation(L"name"); }},
        {L"vendor", [&] { return versionInformation(L"vendor"); }},
        {L"DTMVersion", versionText},
        {L"DTMVersionNum", GetDTMFileVersion},
        {L"AdditionalInfo",
         [&] {
             return TranslateText(ContainsStrale(deviceTypeName) ? L"ADDINTIONAL_INFO_RZ07" : L"ADDINTIONAL_INFO");
         }},
        {L"KWZ_VENDOR", [] { return TranslateText(L"KWZ_VENDOR"); }},
    };
    for (const auto& [name, value] : items) {
        if (name == key)
            return value();
    }
    // Tells an unknown key apart from a known one whose value is empty.
    return std::nullopt;
}
