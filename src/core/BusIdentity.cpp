/*
 * Exchanges the tag, the node address and the bus information with the parameter document. WriteTo
 * rebuilds the bus information without the device and stores it, then adds tag and address as DTM
 * variables. ReadFrom goes the other way: FindNewAddress looks for an address that differs from
 * the present one, its range is checked, and only then do the members change. SetNodeAddress
 * carries a new address to the bus information, the H1 access and, where it has such a parameter,
 * the model.
 */
#include "core/BusIdentity.h"

#include "base/text/Conversions.h"
#include "base/xml/XmlUtilities.h"
#include "device/KWZFFDeviceModel.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/h1/FFH1AccessSynchron.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kNoAddress = 0;
constexpr uint32_t kLowestAddress = 16;
constexpr uint32_t kHighestAddress = 255;
constexpr auto kPauseWait = 1s;

struct Variable
{
    std::wstring_view name;
    std::wstring_view dataType;
    std::wstring_view dataElement;
    std::wstring_view attribute;

    CXMLNode FindIn(const CXMLNode& document) const
    {
        return document.SelectWhere(L"//fdt:DtmVariable", L"name", name);
    }
    std::wstring DataQuery() const { return L".//" + std::wstring(dataElement); }
};

constexpr Variable kPdTag{L"Vfd.0.PdTag", L"ascii", L"fdt:StringData", L"string"};
constexpr Variable kAddress{L"Vfd.0.Address", L"int", L"fdt:NumberData", L"number"};

CXMLNode FindOrAddVariableList(const CXMLNode& document)
{
    CXMLNode exported = document.Select(L"//ExportedVariables");
    if (!exported)
        exported = document.Select(L"//DtmDevice").AppendElement(L"ExportedVariables");
    const CXMLNode list = exported.Select(L"fdt:DtmVariables");
    return list ? list : exported.AppendElement(L"fdt:DtmVariables").SetAttribute(L"name", L"DTM Variables");
}

// Changes the variable in place when the document already names it, so that repeated writing adds
// no second one. Otherwise it builds the nested elements, for the address down to fdt:NumberData
// with its number attribute.
void WriteDtmVariable(const CXMLNode& document, const Variable& variable, std::wstring_view value)
{
    if (const CXMLNode present = variable.FindIn(document))
        return CXMLUtilities::SetAttributeValue(present, variable.DataQuery(), variable.attribute, value);
    FindOrAddVariableList(document)
        .AppendElement(L"fdt:DtmVariable")
        .SetAttribute(L"name", variable.name)
        .AppendElement(L"fdt:Value")
        .AppendElement(L"fdt:Variant")
        .SetAttribute(L"dataType", variable.dataType)
        .AppendElement(variable.dataElement)
        .SetAttribute(variable.attribute, value);
}

} // namespace

CBusIdentity::CBusIdentity(CKWZFFDeviceModel& model, CFFH1AccessSynchron& h1Access, CCommandWorker& worker)
    : m_model(model), m_h1Access(h1Access), m_worker(worker)
{
    busInformation.SetNodeId(kNoAddress);
}

bool CBusIdentity::BuildBusInformation(bool readFromDevice)
{
    bool read = false;
    // Build(false) runs when the device is not asked for or WhilePaused fails. If Build(true) ran
    // and answered false, nothing is built again and the caller gets that false.
    if (!readFromDevice || !m_worker.WhilePaused(kPauseWait, [&] { read = busInformation.Build(true); }))
        busInformation.Build(false);
    return read;
}

void CBusIdentity::WriteTo(CDTMParameterDocument& document)
{
    BuildBusInformation(false);
    document.SetBusInformation(busInformation);
    WriteDtmVariable(document.GetDocument(), kPdTag, tag.GetValue());
    WriteDtmVariable(document.GetDocument(), kAddress, CConversions::to_string(busInformation.GetThisNode()));
}

bool CBusIdentity::ReadFrom(CDTMParameterDocument& document)
{
    const bool hasBusInformation = CXMLUtilities::NodeExists(document.GetDocument(), L"//BusInformation");
    const std::optional<uint32_t> address = FindNewAddress(document, hasBusInformation);
    // Checked before any member changes, so a refused address leaves tag and bus information as
    // they were. 15 is refused, 16 and 255 pass.
    if (address && (address < kLowestAddress || address > kHighestAddress))
        throw CBaseException(EError::InvalidArgument, L"Invalid nDeviceNodeId: " + CConversions::to_string(*address));
    const std::wstring newTag = document.GetTag();

    if (hasBusInformation)
        document.GetBusInformation(busInformation);
    // Has to follow GetBusInformation, which would otherwise put the old address back when only
    // the document's variable has the new one.
    if (address)
        SetNodeAddress(*address);
    // SetValue has to stand first: behind a new address, || would skip it and the new tag would be
    // lost.
    return tag.SetValue(newTag) || address;
}

// The document has the address in three places, and whoever changes it may know only one of them.
std::optional<uint32_t> CBusIdentity::FindNewAddress(const CDTMParameterDocument& document,
                                                     bool hasBusInformation) const
{
    std::vector<uint32_t> candidates;
    if (hasBusInformation) {
        CFFBusInfoBuilder offered;
        document.GetBusInformation(offered);
        candidates.push_back(offered.GetThisNode());
        if (offered.GetNodeId() != kNoAddress)
            candidates.push_back(offered.GetNodeId());
    }
    if (const CXMLNode variable = kAddress.FindIn(document.GetDocument())) {
        candidates.push_back(CConversions::to_uint32(
            CXMLUtilities::GetAttributeValue(variable, kAddress.DataQuery(), kAddress.attribute, true)));
    }
    // The first candidate that differs from the present address wins. At 20, a document with 20 in
    // its bus information and 35 in the variable gives 35; if all say 20, there is nothing new and
    // no range check.
    for (const uint32_t candidate : candidates) {
        if (candidate != busInformation.GetThisNode())
            return candidate;
    }
    return std::nullopt;
}

void CBusIdentity::SetNodeAddress(uint32_t address)
{
    busInformation.SetThisNode(address);
    busInformation.SetNodeId(address);
    // The cast loses nothing, since ReadFrom lets no address above 255 through.
    m_h1Access.SetDeviceNodeId(static_cast<uint16_t>(address));

    // A model that has the address as a parameter takes it as applied, so that it does not count as an edit.
    if (const ParameterId id = m_model.GetNodeAddressParameterId()) {
        GuardLog([&] {
            IVirtualMemory& offline = m_model.GetParameters().GetMemory(EMemoryId::Offline);
            offline.GetPrimitiveParameter(id).SetFromEngineeringValue(CConversions::to_string(address));
            offline.GetBufferAdministration().CommitEdit();
        });
    }
}
