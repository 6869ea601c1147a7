/*
 * Keeps a channel's few properties in the repository and puts them back into an XML document on
 * request. Store moves values from a document to the repository, Fill moves them the other way,
 * and both use the same property names and queries. SetId comes first, since the id is part of
 * each key; it also notes which properties a loaded data set already holds. SetParameters spares
 * those the first time it succeeds and overwrites them from then on.
 */
#include "dtm/channel/ChannelData.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"

#include <algorithm>
#include <map>

namespace {

// Ties a property's name in the repository to its place in the document.
struct Property
{
    // Views a literal, so m_restored can keep it without a copy.
    std::wstring_view name;
    std::wstring_view query;
};

constexpr std::wstring_view kIdQuery = L"/FDT/*/@fdt:id";
constexpr Property kTag{L"tag", L"/FDT/*/@fdt:tag"};
constexpr Property kProtected{L"protectedByChannelAssignment", L"/FDT/*/@protectedByChannelAssignment"};
// Searched for at any depth, unlike the tag and the flag, which sit on a child of the root.
constexpr Property kApplicationTag{L"frameApplicationTag", L"//@frameApplicationTag"};

// Parsed afresh for each call, because Fill writes into the document it is given. It replaces
// CHANNEL_TAG and CHANNEL_ID, but CHANNEL_TAG is also what SetId stores as the first tag.
CXMLNode BasicParameters()
{
    return GetXMLLoader().LoadFromString(
        LR"(<?xml version="1.0"?>)"
        LR"(<FDT xmlns="x-schema:FDTBasicChannelParameterSchema.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml">)"
        LR"(<FDTChannelType><fdt:VersionInformation name=""/></FDTChannelType>)"
        LR"(<FDTBasicChannel fdt:tag="CHANNEL_TAG" fdt:id="CHANNEL_ID"/></FDT>)");
}

std::wstring ValueIn(const CXMLNode& parameters, std::wstring_view query)
{
    return CXMLUtilities::GetNodeValue(parameters, query, false);
}

std::wstring StoredText(const CRepository& repository, const std::wstring& key)
{
    return ToText(_bstr_t(repository.GetItem(key)));
}

} // namespace

CChannelData::CChannelData(bool processValue) : m_processValue(processValue), m_parameters(BasicParameters()) {}

CXMLNode CChannelData::LoadParameters(std::wstring_view text, bool validate)
{
    CXMLNode parameters;
    // Whatever goes wrong in loading is reported as InvalidXml together with the text.
    if (GuardKeep([&] { parameters = GetXMLLoader().LoadFromString(text, validate); }).HasError())
        throw CBaseException(EError::InvalidXml, text);
    if (const std::wstring tag = ValueIn(parameters, kTag.query); tag.find(L'/') != tag.npos)
        throw CBaseException(EError::InvalidTagCharacter, tag);
    return parameters;
}

std::wstring CChannelData::IdOf(const CXMLNode& parameters)
{
    return ValueIn(parameters, kIdQuery);
}

void CChannelData::SetId(CRepository& repository, const std::wstring& id)
{
    // Setting the same id again is harmless and passes without a warning; a different one is
    // ignored and logged.
    if (id == m_id)
        return;
    if (!m_id.empty())
        return LogWarning(L"Channel ID ignored. Already set!", id);
    // Must precede the loop, as Key builds on it.
    m_id = id;
    // Has to run before Store, whose own entries would otherwise look restored.
    for (const Property& property : {kTag, kProtected, kApplicationTag})
        if (repository.HasItem(Key(property.name)))
            m_restored.insert(property.name);
    // Gives a new channel its defaults. With the id "A" and an empty repository,
    // "ChannelProperty::A::tag" becomes "CHANNEL_TAG"; a tag that was loaded stays.
    Store(repository, m_parameters, m_restored);
}

std::wstring CChannelData::GetTag(const CRepository& repository) const
{
    return StoredText(repository, Key(kTag.name));
}

void CChannelData::SetTag(CRepository& repository, std::wstring_view tag) const
{
    repository.SetItem(Key(kTag.name), ToVariant(tag));
}

bool CChannelData::IsProtected(const CRepository& repository) const
{
    // Other channels answer false without touching the repository, where the flag would be missing
    // and the read would throw.
    return m_processValue && CConversions::to_bool(StoredText(repository, Key(kProtected.name)));
}

void CChannelData::SetParameters(CRepository& repository, const CXMLNode& parameters)
{
    // Comes first, so that if it throws the old document and the restored set are still in place.
    Store(repository, parameters, m_restored);
    m_parameters = parameters;
    m_restored.clear();
}

void CChannelData::StoreProperties(CRepository& repository, const CXMLNode& parameters) const
{
    // Nothing is spared here: values from the frame replace restored ones too.
    Store(repository, parameters, {});
}

std::wstring CChannelData::GetParameters(const CRepository& repository) const
{
    // Writes the current values into the channel's own document and returns its text, so a tag
    // changed through SetTag shows up without a new document.
    return Fill(repository, m_parameters);
}

std::wstring CChannelData::GetBasicParameters(const CRepository& repository) const
{
    return Fill(repository, BasicParameters());
}

void CChannelData::AddProtocol(std::wstring id, std::wstring name)
{
    m_protocols.push_back({std::move(id), std::move(name)});
}

bool CChannelData::SupportsProtocol(std::wstring_view id) const
{
    // Without protocols this throws, so that a forgotten AddProtocol is not taken for an
    // unsupported protocol.
    CheckResult(HasProtocols() ? S_OK : E_POINTER);
    return std::ranges::any_of(
        m_protocols, [&](const Protocol& protocol) { return CStringUtilities::IsEqual(protocol.id, id, true); });
}

std::wstring CChannelData::GetProtocols() const
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:DTMProtocolsSchema.xml").SetAttribute(L"xmlns:fdt", kFdtDataTypesNamespace);
    xml.AddElement(L"fdt:BusCategories");
    for (const auto& [id, name] : m_protocols) {
        xml.AddElement(L"fdt:BusCategory").SetAttribute(L"busCategory", id).SetAttribute(L"busCategoryName", name);
        xml.AddElement(L"fdt:CommunicationTypeEntry").SetAttribute(L"communicationType", L"supported");
        // Climbs from the entry past its category to BusCategories, so that the next category
        // becomes a sibling and not a child.
        xml.MoveToParent().MoveToParent();
    }
    return LR"(<?xml version="1.0"?>)" + xml.GetXml();
}

std::wstring CChannelData::Key(std::wstring_view property) const
{
    // For the id "A" the tag's key is "ChannelProperty::A::tag", so channels with different ids
    // can share a repository.
    return L"ChannelProperty::" + m_id + L"::" + std::wstring(property);
}

void CChannelData::Store(CRepository& repository, const CXMLNode& parameters,
                         const std::set<std::wstring_view>& kept) const
{
    // Everything is read and converted before anything is stored.
    std::map<std::wstring_view, std::wstring> values{{kTag.name, ValueIn(parameters, kTag.query)}};
    if (m_processValue) {
        // An absent flag or application tag leaves the stored value alone, whereas the tag is
        // stored even when empty. Converting the flag to a bool and back gives it one spelling.
        if (const std::wstring flag = ValueIn(parameters, kProtected.query); !flag.empty())
            values[kProtected.name] = CConversions::to_string(CConversions::to_bool(flag));
        if (const std::wstring tag = ValueIn(parameters, kApplicationTag.query); !tag.empty())
            values[kApplicationTag.name] = tag;
    }
    for (const auto& [name, value] : values)
        if (!kept.contains(name))
            repository.SetItem(Key(name), ToVariant(value));
}

std::wstring CChannelData::Fill(const CRepository& repository, const CXMLNode& parameters) const
{
    CXMLUtilities::SetNodeValue(parameters, kIdQuery, m_id);
    // Throws as long as no tag is stored, which is the case before SetId.
    CXMLUtilities::SetNodeValue(parameters, kTag.query, GetTag(repository));
    // A property that the repository lacks keeps whatever the document says.
    for (const auto& [name, query] : {kProtected, kApplicationTag})
        if (m_processValue && repository.HasItem(Key(name)))
            CXMLUtilities::SetNodeValue(parameters, query, StoredText(repository, Key(name)));
    return parameters.Xml();
}
