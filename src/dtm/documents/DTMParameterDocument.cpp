/*
 * Holds a parameter document and, if a DTM is attached, refreshes it from that DTM on each
 * GetParameters call. A refresh writes the attributes on the root and the tag, replaces the device
 * type and the channel list, and finally lets the completion callback add the rest. The parts to
 * be replaced are removed first, so repeated requests do not pile up entries. Without a DTM the
 * document is merely loaded, read and edited.
 */
#include "dtm/documents/DTMParameterDocument.h"

#include "base/errors/Guard.h"
#include "base/language/Translator.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/channel/Channel.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "dtm/topology/BusInformation.h"
#include "interfaces/Interfaces.h"

using namespace CXMLUtilities;

namespace {

// The attributes are present from the start because SetTag, SetDataSetState and the storage state
// write only to existing ones. The empty device type is a placeholder that FillDeviceType
// replaces.
constexpr std::wstring_view kTemplate = LR"(<?xml version='1.0' ?>
<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     fdt:storageState='persistent' fdt:dataSetState='default'>
<fdt:DtmDeviceType/>
<DtmDevice fdt:tag=''/>
</FDT>
)";

constexpr std::wstring_view kTag = L"//FDT/DtmDevice/@fdt:tag";
constexpr std::wstring_view kDataSetState = L"//FDT/@fdt:dataSetState";

// The modes are bit flags, so one channel can match several rows.
constexpr std::pair<uint32_t, std::wstring_view> kChannelModes[] = {{kChannelModeCommunication, L"communication"},
                                                                    {kChannelModeModuleSlot, L"moduleSlot"},
                                                                    {kChannelModeProcessValue, L"processValue"}};

void RemoveIfPresent(const CXMLNode& document, std::wstring_view query)
{
    if (const CXMLNode element = document.Select(query))
        element.Remove();
}

std::vector<ComPtr<IFdtChannel>> ListChannels(const ComPtr<IFdtChannelCollection>& collection)
{
    long count = 0;
    CheckResult(collection->Count(&count));
    std::vector<ComPtr<IFdtChannel>> channels;
    // COM collections count from 1. A position that yields no channel is skipped, so the result
    // may be shorter than count.
    for (long position = 1; position <= count; ++position) {
        _variant_t key(position);
        if (ComPtr<IFdtChannel> channel; SUCCEEDED(collection->Item(&key, &channel)) && channel)
            channels.push_back(channel);
    }
    return channels;
}

std::wstring GetChannelId(const ComPtr<IFdtChannel>& channel)
{
    CBstr path;
    CheckResult(channel->GetChannelPath(path.Out()));
    // The identifier is the last step of the path: "A/B/C" gives "C".
    return CStringUtilities::AfterLastOf(path.Text(), L"/");
}

// Describes a channel below its reference. A null channel or one without protocols returns early,
// and the reference then carries nothing but its idref.
void FillChannelInformation(const ComPtr<IChannelConfiguration>& channel, const CXMLNode& reference)
{
    if (!channel)
        return;
    ULONG modes = 0;
    CBstr protocols;
    CheckResult(channel->GetChannelModes(&modes));
    channel->GetSupportedProtocolsXML(protocols.Out()); // a channel without protocols gives no text
    if (protocols.Text().empty())
        return;

    const CXMLNode information = reference.AppendElement(L"fdt:ChannelInformation");
    const auto supported = GetXMLLoader().LoadFromString(protocols.Text(), true).SelectAll(L"//fdt:BusCategory");
    // Without this test a channel whose protocols document lists no categories would get an empty
    // BusCategories element.
    if (!supported.empty()) {
        const CXMLNode categories = information.AppendElement(L"fdt:BusCategories");
        for (const CXMLNode& category : supported)
            categories.AppendElement(L"fdt:BusCategory")
                .SetAttribute(L"busCategory", category.Attribute(L"busCategory"));
    }
    const CXMLNode modeList = information.AppendElement(L"fdt:ChannelModes");
    // A channel with the communication and process value bits gets two entries, in the order of
    // the table and not of the bits.
    for (const auto& [mode, name] : kChannelModes)
        if (modes & mode)
            modeList.AppendElement(L"fdt:ChannelMode").SetAttribute(L"channelMode", name);
}

} // namespace

void CDTMParameterDocument::Initialize(IDtmContext* dtm, std::wstring_view text)
{
    // The DTM must be set before loading, because Take looks at it to decide whether to translate.
    m_dtm = dtm;
    LoadTemplate(text.empty() ? kTemplate : text);
}

void CDTMParameterDocument::LoadTemplate(std::wstring_view text)
{
    m_document = {};
    GuardRethrow([&] { Take(GetXMLLoader().LoadFromString(text)); });
}

void CDTMParameterDocument::LoadTemplateFromFile(const std::wstring& path)
{
    m_document = {};
    GuardRethrow([&] { Take(GetXMLLoader().LoadFromFile(path)); });
}

std::wstring CDTMParameterDocument::GetParameters(const Completion& complete)
{
    return GuardRethrow([&] {
        // Without a DTM there is no state to fill in, so the text goes out as it was loaded or
        // edited.
        if (m_dtm)
            FillTemplate(complete);
        return GetXML();
    });
}

std::wstring CDTMParameterDocument::GetXML() const
{
    return m_document ? m_document.Xml() : std::wstring();
}

std::wstring CDTMParameterDocument::GetTag() const
{
    return GetNodeValue(m_document, kTag, false);
}

void CDTMParameterDocument::SetTag(std::wstring_view tag)
{
    SetNodeValue(m_document, kTag, tag);
}

FdtDataSetState CDTMParameterDocument::GetDataSetState() const
{
    return StringToDataSetState(GetNodeValue(m_document, kDataSetState, false));
}

void CDTMParameterDocument::SetDataSetState(FdtDataSetState state)
{
    SetNodeValue(m_document, kDataSetState, DataSetStateToString(state));
}

bool CDTMParameterDocument::GetModifiedInDevice() const
{
    return CConversions::to_bool(GetNodeValue(m_document, L"//FDT/@fdt:modifiedInDevice", false));
}

void CDTMParameterDocument::SetModifiedInDevice(bool modified)
{
    SetAttributeValue(m_document, L"//FDT", L"fdt:modifiedInDevice", CConversions::to_string(modified));
}

bool CDTMParameterDocument::HasExportedVariables() const
{
    return NodeExists(m_document, L"/FDT/DtmDevice/ExportedVariables");
}

void CDTMParameterDocument::GetBusInformation(CBusInformation& information) const
{
    // Handing over text rather than a node means that later changes to the object cannot reach
    // this document.
    information.Parse(GetXML());
}

void CDTMParameterDocument::SetBusInformation(const CBusInformation& information)
{
    constexpr std::wstring_view kPredecessors[] = {L"fdt:ChannelReferences"};
    // The clone is made before the old element goes, so if making it throws, the old bus
    // information is still there.
    const CXMLNode element = information.GetClonedNode();
    RemoveIfPresent(m_document, L"//BusInformation");
    InsertChildInSchemaOrder(m_document.Select(L"//DtmDevice"), element, kPredecessors);
}

void CDTMParameterDocument::Take(CXMLNode document)
{
    // In a document of other origin, "{A}" is somebody's data and not a text key.
    if (m_dtm)
        CTranslator::TranslateAttributeValues(document);
    // Reached only after loading and any translation have succeeded; until then the member stays
    // empty.
    m_document = std::move(document);
}

void CDTMParameterDocument::FillTemplate(const Completion& complete)
{
    Log(ELogLevel::LibraryTrace, {}, {});
    if (!m_document)
        throw CBaseException(EError::NotInitialized);
    const IDTMStatus& status = m_dtm->GetStatus();
    SetTag(status.GetLogSource());
    // Unsaved changes make the data set transient; otherwise what is written here matches what is
    // stored.
    SetNodeValue(m_document, L"//FDT/@fdt:storageState",
                 m_dtm->GetPersistenceManager().IsDirty() ? L"transient" : L"persistent");
    SetDataSetState(status.GetDataSetState());
    FillDeviceType();
    FillChannels();
    // Older FDT versions do not get this attribute. SetModifiedInDevice creates it, which is why
    // the template can do without it.
    if (status.GetFdtVersion() >= FdtVersionId::Fdt121)
        SetModifiedInDevice(status.IsModifiedInDevice());
    // Runs last, so the callback finds the channel list in place, which SetBusInformation needs to
    // put its element behind, and can override what was filled in above.
    if (complete)
        complete(*this);
}

void CDTMParameterDocument::FillDeviceType()
{
    // An unbound device type throws here, before the old element has been removed.
    const CXMLNode& deviceType = m_dtm->GetDeviceType().GetNode();
    RemoveIfPresent(m_document, L"//fdt:DtmDeviceType");
    InsertChildNodeAt(m_document, L"//FDT", deviceType, /*clone*/ true, /*asFirst*/ true);
}

void CDTMParameterDocument::FillChannels()
{
    // Rebuilding the list from nothing drops channels that the DTM no longer has.
    RemoveIfPresent(m_document, L"//DtmDevice/fdt:ChannelReferences");
    const bool hasTopology = NodeExists(m_document, L"//InternalTopology");
    CXMLNode references;
    for (const auto& channel : ListChannels(m_dtm->GetChannelAdministration().GetChannels())) {
        const std::wstring id = GetChannelId(channel);
        // The old list has just been removed, so a match is a reference elsewhere in the document
        // or one added earlier in this loop. Skipping it keeps the identifier from being listed
        // twice.
        if (hasTopology && m_document.SelectWhere(L"//fdt:ChannelReference", L"idref", id))
            continue;
        // Created with the first channel that needs it, so a DTM without channels to list gets no
        // empty container.
        if (!references) {
            const CXMLNode device = m_document.Select(L"//DtmDevice");
            references = InsertChildInSchemaOrder(device, device.CreateElement(L"fdt:ChannelReferences"), {});
        }
        FillChannelInformation(channel, references.AppendElement(L"fdt:ChannelReference").SetAttribute(L"idref", id));
    }
}
