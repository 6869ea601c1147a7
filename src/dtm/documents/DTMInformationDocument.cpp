/*
 * Wraps one information document that is loaded from text or a file, translated and then read and
 * edited in place through XPath queries. A load has to come first, since the other methods work on
 * the tree it leaves behind. Device types go in as clones but come out bound to the live entry, so
 * editing one obtained from GetDeviceType changes this document.
 */
#include "dtm/documents/DTMInformationDocument.h"

#include "base/errors/Guard.h"
#include "base/language/Translator.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/documents/VersionInformation.h"

#include <algorithm>

using namespace CXMLUtilities;

namespace {

using Version = CDTMInformationDocument::Version;

constexpr std::wstring_view kDeviceTypes = L"//DtmDeviceTypes/fdt:DtmDeviceType";

// Reading and writing the version share this table, so the two cannot disagree about which
// attribute belongs to which member.
constexpr std::pair<std::wstring_view, uint32_t Version::*> kVersionAttributes[] = {{L"major", &Version::major},
                                                                                    {L"minor", &Version::minor},
                                                                                    {L"release", &Version::release},
                                                                                    {L"build", &Version::build}};

} // namespace

void CDTMInformationDocument::LoadTemplate(std::wstring_view text)
{
    m_document = {};
    GuardRethrow([&] { Take(GetXMLLoader().LoadFromString(text, false, GetFdtCommonNamespaceManager())); });
}

void CDTMInformationDocument::LoadTemplateFromFile(const std::wstring& path)
{
    m_document = {};
    GuardRethrow([&] { Take(GetXMLLoader().LoadFromFile(path, false, GetFdtCommonNamespaceManager())); });
}

std::wstring CDTMInformationDocument::GetXML() const
{
    if (!m_document)
        throw CBaseException(EError::NotInitialized);
    return m_document.Xml();
}

Version CDTMInformationDocument::GetFdtVersion() const
{
    return GuardRethrow([&] {
        Version version;
        // The attributes major='1' minor='2' release='1' build='0' give {1, 2, 1, 0}.
        for (const auto& [name, member] : kVersionAttributes)
            version.*member = CConversions::to_ulong(GetAttributeValue(m_document, L"//FDTVersion", name, false));
        return version;
    });
}

void CDTMInformationDocument::SetFdtVersion(const Version& version)
{
    GuardRethrow([&] {
        for (const auto& [name, member] : kVersionAttributes)
            SetAttributeValue(m_document, L"//FDTVersion", name, std::to_wstring(version.*member));
    });
}

void CDTMInformationDocument::SetVersionInformation(std::wstring_view name, std::wstring_view vendor,
                                                    std::wstring_view version, std::wstring_view date)
{
    GuardRethrow([&] {
        // A document without this element stays as it is; none is created here, unlike in
        // CDeviceType::SetVersionInfo.
        if (const CXMLNode element = m_document.Select(L"//DtmInfo/fdt:VersionInformation"))
            WriteVersionInformation(element, name, vendor, version, date);
    });
}

void CDTMInformationDocument::AddSchemaPath(std::wstring_view busCategory, std::wstring_view path)
{
    GuardRethrow([&] {
        // New elements take the namespace of the root. Created without it, they would not belong
        // to the schema of this document.
        const std::wstring namespaceUri = m_document.Root().NamespaceUri();
        CXMLNode paths = m_document.Select(L"//DtmSchemaPaths");
        if (!paths) {
            // The schema fixes the order of the children of DtmInfo, so the new container has to
            // follow these two.
            constexpr std::wstring_view kPredecessors[] = {L"FDTVersion", L"fdt:VersionInformation"};
            const CXMLNode info = m_document.Select(L"//DtmInfo");
            paths = InsertChildInSchemaOrder(info, info.CreateElement(L"DtmSchemaPaths", namespaceUri), kPredecessors);
        }
        // No predecessors means first place: adding path A and then path B lists B before A.
        InsertChildInSchemaOrder(paths, paths.CreateElement(L"DtmSchemaPath", namespaceUri), {})
            .SetAttribute(L"fdt:busCategory", busCategory)
            .SetAttribute(L"fdt:path", path);
    });
}

void CDTMInformationDocument::AddDeviceType(const CDeviceType* deviceType)
{
    // The clone leaves the caller's device type attached to its own document. One that is bound to
    // no element makes GetNode throw.
    if (deviceType)
        GuardRethrow([&] { m_document.Select(L"//DtmDeviceTypes").AppendChild(deviceType->GetNode().Clone()); });
}

int32_t CDTMInformationDocument::GetDeviceTypeCount() const
{
    return GuardRethrow([&] { return static_cast<int32_t>(m_document.SelectAll(L"//fdt:DtmDeviceType").size()); });
}

bool CDTMInformationDocument::GetDeviceType(int32_t index, CDeviceType& deviceType) const
{
    return GuardRethrow([&] {
        const auto elements = m_document.SelectAll(kDeviceTypes);
        // With three entries the valid indexes are 0 to 2. std::ssize is signed, so the comparison
        // with index mixes no signs.
        if (index < 0 || index >= std::ssize(elements))
            return false;
        deviceType.Attach(elements[index], m_status);
        return true;
    });
}

bool CDTMInformationDocument::ContainsDeviceType(const CDeviceType& deviceType) const
{
    const auto elements = GuardRethrow([&] { return m_document.SelectAll(kDeviceTypes); });
    // Both identifier and name must match. An unbound argument throws NotInitialized once there is
    // an entry to compare it with; with no entries the answer is simply false.
    return std::ranges::any_of(elements, [&](const CXMLNode& element) {
        CDeviceType listed;
        listed.Attach(element, m_status);
        return listed.GetDtmDevTypeID() == deviceType.GetDtmDevTypeID() &&
               listed.GetVerInfo_Name() == deviceType.GetVerInfo_Name();
    });
}

void CDTMInformationDocument::Take(CXMLNode document)
{
    // Translating comes before storing, so an exception here leaves the member empty, as the load
    // methods have set it.
    CTranslator::TranslateAttributeValues(document);
    m_document = std::move(document);
}
