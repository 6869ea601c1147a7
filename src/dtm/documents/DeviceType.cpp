/*
 * Reads and edits one fdt:DtmDeviceType element, either from text it parsed itself or bound by
 * Attach to an entry of a larger document. Access goes mostly through GetNode, which throws
 * NotInitialized while nothing is bound. New children are placed by the schema order above rather
 * than simply appended, and edits made through the setters set the modified mark. Some methods log
 * a failure and give an empty result while others let it through, so check which kind you are
 * calling.
 */
#include "dtm/documents/DeviceType.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/system/File.h"
#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/VersionInformation.h"
#include "dtm/documents/XMLComparer.h"
#include "dtm/lifecycle/IDTMStatus.h"

#include <algorithm>

using CXMLUtilities::GetNodeValue;

namespace {

// The children of a device type in the order of the schema.
constexpr std::wstring_view kChildOrder[] = {L"fdt:VersionInformation", L"fdt:SupportedLanguages", L"fdt:BusCategories",
                                             L"fdt:DeviceIcon",         L"fdt:DtmDocuments",       L"fdt:DeviceBitmap",
                                             L"fdt:ClassificationIds",  L"fdt:DataSetFormats"};

// Ties a kind of document to the child element that describes it and to the attribute that holds
// its location. AddDtmDocument writes by this table and ReadDocument reads by it, so a new kind
// needs a row here to work both ways.
struct DocumentContent
{
    FdtDocumentReference kind;
    std::wstring_view element;
    std::wstring_view pathAttribute;
};

constexpr DocumentContent kDocumentContents[] = {
    {FdtDocumentReference::File, L"fdt:DocumentFile", L"file"},
    {FdtDocumentReference::Url, L"fdt:DocumentUrl", L"url"},
    {FdtDocumentReference::Exe, L"fdt:DocumentExe", L"file"},
};

// Creates a child in the namespace of the FDT data types and places it behind the named
// predecessors that the parent has.
CXMLNode AddAfter(const CXMLNode& parent, std::wstring_view name, std::span<const std::wstring_view> predecessors)
{
    return CXMLUtilities::InsertChildInSchemaOrder(parent, parent.CreateElement(name, kFdtDataTypesNamespace),
                                                   predecessors);
}

// The newest entry goes in front. Readers that stop at the first match, such as GetDtmDocument,
// therefore prefer it to older ones.
CXMLNode AddFirst(const CXMLNode& parent, std::wstring_view name)
{
    return AddAfter(parent, name, {});
}

CXMLNode AddInSchemaOrder(const CXMLNode& deviceType, std::wstring_view name)
{
    // The predecessors are the part of the table before the name: for fdt:DeviceIcon they are
    // version information, languages and bus categories. A name that is not in the table gets the
    // whole table and so comes after all of these.
    return AddAfter(deviceType, name, {std::begin(kChildOrder), std::ranges::find(kChildOrder, name)});
}

CXMLNode FindOrAddContainer(const CXMLNode& deviceType, const std::wstring& name)
{
    // The search covers descendants at any depth, and a container that exists is reused, so that
    // repeated calls do not create a second one.
    const CXMLNode container = deviceType.Select(L".//" + name);
    return container ? container : AddInSchemaOrder(deviceType, name);
}

void AddCommunicationType(const CXMLNode& busCategory, FdtProtocolRequirement requirement)
{
    AddFirst(busCategory, L"fdt:CommunicationTypeEntry")
        .SetAttribute(L"communicationType", ProtocolRequirementToString(requirement));
}

// Wraps the categories in a protocols document by joining their texts. An empty list throws
// NoProtocols instead of giving a document without categories.
std::wstring MakeProtocolsDocument(const std::vector<CXMLNode>& busCategories)
{
    if (busCategories.empty())
        throw CBaseException(EError::NoProtocols);
    std::wstring text = L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMProtocolsSchema.xml' "
                        L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:BusCategories>";
    for (const CXMLNode& busCategory : busCategories)
        text += busCategory.Xml();
    return text + L"</fdt:BusCategories></FDT>";
}

// Gives the path of the first graphic with exactly this state, or an empty path if there is none.
std::wstring FindGraphicPath(const std::vector<CXMLNode>& graphics, FdtDeviceGraphicState state)
{
    for (const CXMLNode& graphic : graphics)
        if (graphic.Attribute(L"deviceGraphicState") == DeviceGraphicStateToString(state))
            return graphic.Attribute(L"path");
    return {};
}

std::optional<DtmDocument> ReadDocument(const CXMLNode& entry)
{
    // The first form found in table order decides, so an entry with both a file and a URL is read
    // as a file. An entry with none of them gives no document.
    for (const auto& [kind, element, pathAttribute] : kDocumentContents)
        if (const CXMLNode content = entry.Select(element))
            return DtmDocument{kind, entry.Attribute(L"label"), content.Attribute(pathAttribute),
                               kind == FdtDocumentReference::Exe ? content.Attribute(L"parameters") : L""};
    // An Exe document is the one kind that has parameters; the others are returned with an empty
    // text.
    return std::nullopt;
}

// Turns the stored text into the short date format of the current user. Text that cannot be read
// as a date throws.
std::wstring FormatAsShortDate(std::wstring_view text)
{
    _variant_t value = ToVariant(text);
    CheckResult(VariantChangeType(&value, &value, 0, VT_DATE));
    SYSTEMTIME date{};
    // This call reports failure as FALSE and not as an HRESULT, so an error code is supplied for
    // CheckResult to throw.
    if (!VariantTimeToSystemTime(value.date, &date))
        CheckResult(E_INVALIDARG);
    wchar_t formatted[255] = {};
    // If formatting fails, the zeroed buffer is untouched and the result is an empty text.
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &date, nullptr, formatted, std::size(formatted));
    return formatted;
}

} // namespace

CDeviceType::CDeviceType(std::wstring_view text, const IDTMStatus* status) : m_status(status)
{
    // The status must already be set by the initializer, as LoadFromXML hands the member on to
    // Attach.
    CDeviceType::LoadFromXML(text);
    // Has to follow the load, because Attach clears the mark. A device type built from text thus
    // counts as changed from the start.
    m_modified = true;
}

void CDeviceType::LoadFromXML(std::wstring_view text)
{
    Log(ELogLevel::LibraryTrace, {}, {});
    GuardRethrow([&] {
        const CXMLNode document = GetXMLLoader().LoadFromString(text, false, GetFdtCommonNamespaceManager());
        // The element may lie at any depth, so the text can be a whole FDT document; the first
        // device type in it is taken.
        const CXMLNode element = document.Select(L"//fdt:DtmDeviceType");
        if (!element)
            throw CBaseException(EError::InvalidXml, text);
        // Binding is the last step, so text that does not parse or has no device type leaves the
        // previous element bound.
        Attach(element, m_status);
    });
}

std::wstring CDeviceType::WriteToXML()
{
    return GetNode().Xml();
}

void CDeviceType::Attach(const CXMLNode& element, const IDTMStatus* status)
{
    // The node refers to the element in its document and is no copy, so the edits made here show
    // up there.
    m_element = element;
    m_status = status;
    m_modified = false;
}

void CDeviceType::CopyTo(CDeviceType& target) const
{
    // Both objects now refer to the same element, and an edit through one is seen through the
    // other. The modified mark is copied once and then goes its own way.
    target.m_element = m_element;
    target.m_status = m_status;
    target.m_modified = IsDirty();
}

CXMLNode CDeviceType::GetDocument() const
{
    return m_element ? m_element.Document() : CXMLNode();
}

const CXMLNode& CDeviceType::GetNode(std::source_location caller) const
{
    // The exception carries the location of the caller, which says more than this shared check
    // would.
    if (!m_element)
        throw CBaseException(EError::NotInitialized, {}, caller);
    return m_element;
}

bool CDeviceType::IsEqual(const CDeviceType& other) const
{
    return CXMLComparer::Compare(m_element, other.m_element);
}

std::wstring CDeviceType::GetVerInfo_Name() const
{
    return GetNodeValue(GetNode(), L"fdt:VersionInformation/@name", true);
}

std::wstring CDeviceType::GetVerInfo_Vendor() const
{
    return GetNodeValue(GetNode(), L"fdt:VersionInformation/@vendor", false);
}

std::wstring CDeviceType::GetVerInfo_Version() const
{
    return GetNodeValue(GetNode(), L"fdt:VersionInformation/@version", false);
}

std::wstring CDeviceType::GetVerInfo_Date(bool formatted) const
{
    const auto date = GetNode().SelectText(L"fdt:VersionInformation/@date");
    // A missing date gives an empty text even when formatting is asked for, so the conversion is
    // not tried on nothing.
    return date && formatted ? FormatAsShortDate(*date) : date.value_or(L"");
}

void CDeviceType::SetVersionInfo(std::wstring_view name, std::wstring_view vendor, std::wstring_view version,
                                 std::wstring_view date)
{
    const CXMLNode& element = GetNode();
    GuardRethrow([&] {
        const CXMLNode existing = element.Select(L"./fdt:VersionInformation");
        // An existing element is overwritten. A new one goes to the front, as version information
        // is the first child in the schema.
        WriteVersionInformation(existing ? existing : AddFirst(element, L"fdt:VersionInformation"), name, vendor,
                                version, date);
    });
    // Not reached if writing failed, since GuardRethrow passes the exception on.
    m_modified = true;
}

uint32_t CDeviceType::GetManufacturerId() const
{
    return CConversions::to_ulong(GetNode().Attribute(L"manufacturerId"));
}

uint32_t CDeviceType::GetDeviceTypeId() const
{
    return CConversions::to_ulong(GetNode().Attribute(L"deviceTypeId"));
}

void CDeviceType::SetDeviceTypeId(uint32_t id)
{
    SetAttribute(L"deviceTypeId", std::to_wstring(id));
}

std::wstring CDeviceType::GetSubDeviceType() const
{
    return GetNode().Attribute(L"subDeviceType");
}

void CDeviceType::SetSubDeviceType(std::wstring_view subType)
{
    SetAttribute(L"subDeviceType", subType);
}

std::wstring CDeviceType::GetDtmDevTypeID() const
{
    return GetNode().Attribute(L"dtmDevTypeID");
}

void CDeviceType::SetDtmDevTypeID(std::wstring_view id)
{
    SetAttributeOrLog(L"dtmDevTypeID", id);
}

uint32_t CDeviceType::GetDtmDevTypeIDVersion() const
{
    return CConversions::to_ulong(GetNode().Attribute(L"dtmDevTypeIDVersion"));
}

void CDeviceType::SetDtmDevTypeIDVersion(int32_t version)
{
    SetAttributeOrLog(L"dtmDevTypeIDVersion", std::to_wstring(version));
}

std::wstring CDeviceType::GetDeviceTypeInformation() const
{
    return GetNode().Attribute(L"deviceTypeInformation");
}

std::wstring CDeviceType::GetDeviceTypeInformationPath() const
{
    return GetNode().Attribute(L"deviceTypeInformationPath");
}

void CDeviceType::SetDeviceTypeInformationFromString(std::wstring_view text)
{
    SetAttributeOrLog(L"deviceTypeInformation", text);
}

void CDeviceType::SetDeviceTypeInformationFromFile(const std::wstring& path)
{
    GetNode(); // being unbound is the caller's error, not one for the log
    GuardLog([&] {
        const FileContent file = ReadWholeFile(path);
        if (file.error)
            throw CBaseException(EError::MissingFile, path);
        // An empty file leaves the earlier information text alone, but its path can still be
        // recorded below.
        if (!file.bytes.empty())
            SetAttribute(L"deviceTypeInformation", CStringUtilities::FromAnsi(file.bytes));
        // The path is written only for versions above FDT 1.2. Without a status the version is
        // unknown, and the path is left out.
        if (m_status && m_status->GetFdtVersion() > FdtVersionId::Fdt12)
            SetAttribute(L"deviceTypeInformationPath", path);
    });
}

bool CDeviceType::HasProtocol(std::wstring_view protocolId) const
{
    // Looks at the categories at any depth and ignores case, whether the protocol is marked as
    // required or supported.
    return std::ranges::any_of(GetNode().SelectAll(L".//fdt:BusCategory/@busCategory"), [&](const CXMLNode& id) {
        return CStringUtilities::IsEqual(id.Text(), protocolId, true);
    });
}

std::wstring CDeviceType::ExtractSupportedProtocols() const
{
    // A category that has both entries appears here and among the required protocols. If none is
    // supported, NoProtocols is thrown.
    return MakeProtocolsDocument(
        GetNode().SelectAll(L".//fdt:BusCategory[fdt:CommunicationTypeEntry/@communicationType='supported']"));
}

// A category without any entry counts as required, and is marked so in the element itself. That is
// why this method, unlike the one for supported protocols, is not const.
std::wstring CDeviceType::ExtractRequiredProtocols()
{
    auto required =
        GetNode().SelectAll(L".//fdt:BusCategory[fdt:CommunicationTypeEntry/@communicationType='required']");
    // The marked categories were collected before this loop, so one that is marked here is not
    // listed twice.
    for (const CXMLNode& unmarked : m_element.SelectAll(L".//fdt:BusCategory[not(fdt:CommunicationTypeEntry)]")) {
        AddCommunicationType(unmarked, FdtProtocolRequirement::Required);
        required.push_back(unmarked);
    }
    const std::wstring text = MakeProtocolsDocument(required);
    // Validated before it is handed out, so a document that fails the check does not reach the
    // caller.
    GetXMLLoader().Validate(L"Required protocols", text);
    return text;
}

void CDeviceType::AddBusCategory(std::wstring_view protocolId, std::wstring_view name,
                                 FdtProtocolRequirement requirement)
{
    const CXMLNode category = AddFirst(FindOrAddContainer(GetNode(), L"fdt:BusCategories"), L"fdt:BusCategory");
    category.SetAttribute(L"busCategory", protocolId);
    if (!name.empty())
        category.SetAttribute(L"busCategoryName", name);
    // kSupportedAndRequired matches in both rounds and gives two entries. As the later one goes in
    // front, supported ends up before required. A requirement that fits neither round writes no
    // entry.
    for (const auto entry : {FdtProtocolRequirement::Required, FdtProtocolRequirement::Supported})
        if (requirement == entry || requirement == kSupportedAndRequired)
            AddCommunicationType(category, entry);
    m_modified = true;
}

void CDeviceType::AddDeviceIcon(FdtDeviceGraphicState state, std::wstring_view path)
{
    CXMLNode icon;
    // There is at most one icon without a state to maintain, so a further call changes its path.
    // An icon with a state is added as a new element.
    if (state == kNoGraphicState)
        icon = GetNode().Select(L".//fdt:DeviceIcon[not(@deviceGraphicState)]");
    if (!icon)
        icon = AddInSchemaOrder(GetNode(), L"fdt:DeviceIcon");
    if (state != kNoGraphicState)
        icon.SetAttribute(L"deviceGraphicState", DeviceGraphicStateToString(state));
    icon.SetAttribute(L"path", path);
    m_modified = true;
}

std::wstring CDeviceType::GetDeviceIcon(FdtDeviceGraphicState state) const
{
    const CXMLNode& element = GetNode();
    std::wstring path;
    GuardLog([&] {
        const auto icons = element.SelectAll(L".//fdt:DeviceIcon");
        // A single icon without a state stands for all states. With two icons, or with one that
        // names its state, the requested state has to match, or the path stays empty.
        const bool servesEveryState = icons.size() == 1 && icons.front().Attribute(L"deviceGraphicState").empty();
        path = servesEveryState ? icons.front().Attribute(L"path") : FindGraphicPath(icons, state);
    });
    return path;
}

void CDeviceType::AddDeviceBitmap(FdtDeviceGraphicState state, std::wstring_view path)
{
    AddInSchemaOrder(GetNode(), L"fdt:DeviceBitmap")
        .SetAttribute(L"deviceGraphicState", DeviceGraphicStateToString(state))
        .SetAttribute(L"path", path);
    m_modified = true;
}

std::wstring CDeviceType::GetDeviceBitmap(FdtDeviceGraphicState state) const
{
    const CXMLNode& element = GetNode();
    std::wstring path;
    // There is no fallback as for icons: a bitmap without a state is not used for a requested one.
    GuardLog([&] { path = FindGraphicPath(element.SelectAll(L".//fdt:DeviceBitmap"), state); });
    return path;
}

void CDeviceType::AddDtmDocument(FdtDocumentClassification classification, uint32_t languageId,
                                 const DtmDocument& document)
{
    const CXMLNode entry = AddFirst(FindOrAddContainer(GetNode(), L"fdt:DtmDocuments"), L"fdt:DtmDocument");
    entry.SetAttribute(L"label", document.label)
        .SetAttribute(L"documentClassification", DocumentClassificationToString(classification));
    // Language 0 means that the document names none, so the attribute is left out and does not
    // count in GetDtmDocument's test for named languages.
    if (languageId != 0)
        entry.SetAttribute(L"documentLanguageId", std::to_wstring(languageId));
    const auto form = std::ranges::find(kDocumentContents, document.kind, &DocumentContent::kind);
    // A kind outside the table leaves an entry with label and classification but no content, for
    // which ReadDocument gives nothing.
    if (form != std::end(kDocumentContents)) {
        const CXMLNode content = AddFirst(entry, form->element).SetAttribute(form->pathAttribute, document.path);
        if (document.kind == FdtDocumentReference::Exe)
            content.SetAttribute(L"parameters", document.parameters);
    }
    m_modified = true;
}

std::optional<DtmDocument> CDeviceType::GetDtmDocument(FdtDocumentClassification classification,
                                                       uint32_t languageId) const
{
    const CXMLNode& element = GetNode();
    std::optional<DtmDocument> document;
    GuardLog([&] {
        // Once any document names its language, one in another language is no substitute.
        const bool anyLanguage = languageId == 0 || !element.Select(L".//fdt:DtmDocument[@documentLanguageId]");
        // If the only document names language 1031, asking for 1033 finds nothing, while asking
        // for 0 finds it. If no document names a language, 1033 gets the first one of the
        // classification.
        const auto entries = element.SelectAll(L".//fdt:DtmDocument");
        const auto entry = std::ranges::find_if(entries, [&](const CXMLNode& candidate) {
            return candidate.FindAttribute(L"documentClassification") ==
                       DocumentClassificationToString(classification) &&
                   (anyLanguage || candidate.Attribute(L"documentLanguageId") == std::to_wstring(languageId));
        });
        if (entry != entries.end())
            document = ReadDocument(*entry);
    });
    return document;
}

std::wstring CDeviceType::GetCurrentDataSetFormat() const
{
    const CXMLNode& element = GetNode();
    std::wstring id;
    // A failed query is logged and gives an empty identifier, whereas an unbound object has
    // already thrown above.
    GuardLog([&] { id = GetNodeValue(element, L".//fdt:DataSetFormats/fdt:Current/@dataSetID", false); });
    return id;
}

void CDeviceType::AddCurrentDataSetFormat(std::wstring_view dataSetId, std::wstring_view description)
{
    const CXMLNode formats = FindOrAddContainer(GetNode(), L"fdt:DataSetFormats");
    const CXMLNode existing = formats.Select(L".//fdt:Current");
    const CXMLNode current = existing ? existing : AddFirst(formats, L"fdt:Current");
    current.SetAttribute(L"dataSetID", dataSetId);
    // On an existing entry even an empty description is written, as otherwise the text of the
    // previous format would stay beside the new identifier. A new entry just goes without it.
    if (existing || !description.empty())
        current.SetAttribute(L"description", description);
    m_modified = true;
}

void CDeviceType::AddSupportedDataSetFormat(std::wstring_view dataSetId, FdtLevelOfSupport level,
                                            std::wstring_view description)
{
    const CXMLNode formats = GetNode().Select(L".//fdt:DataSetFormats");
    if (!formats)
        return LogError(L"You should call CDeviceType::AddCurrentDataSetFormat first.");
    // Appended at the end and not put in front, so supported formats stay behind the current one
    // and keep the order of the calls.
    formats.AppendElement(L"fdt:Supported", kFdtDataTypesNamespace)
        .SetAttribute(L"dataSetID", dataSetId)
        .SetAttribute(L"levelOfSupport", LevelOfSupportToString(level))
        .SetAttribute(L"description", description);
    m_modified = true;
}

void CDeviceType::SetAttribute(std::wstring_view name, std::wstring_view value)
{
    GetNode().SetAttribute(name, value);
    // Set after the write, so a write that throws does not mark the device type as changed.
    m_modified = true;
}

void CDeviceType::SetAttributeOrLog(std::wstring_view name, std::wstring_view value)
{
    GetNode(); // being unbound is the caller's error, not one for the log
    // A failed write is logged and the caller is not told; the attribute and the modified mark
    // then keep their former state.
    GuardLog([&] { SetAttribute(name, value); });
}
