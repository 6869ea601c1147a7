#include "dtm/topology/ChildBusInformation.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"

#include <map>
#include <mutex>

using CXMLUtilities::GetNodeValue;

namespace {

const std::wstring kSlaveAddress = L"//BusInformation/SlaveAddress";
const std::wstring kMasterSlaveBus = L"//BusInformation/MasterSlaveBus";

CXMLNode Load(std::wstring_view text)
{
    return GetXMLLoader().LoadFromString(text, false, GetFdtCommonNamespaceManager());
}

BusAccess ReadAccess(const CXMLNode& document, const std::wstring& element)
{
    return {GetNodeValue(document, element + L"/@fdt:readAccess", false),
            GetNodeValue(document, element + L"/@fdt:writeAccess", false)};
}

std::wstring AttributeText(std::wstring_view name, std::wstring_view value)
{
    return Format(L"%s='%s' ", name, EscapeXml(value));
}

std::wstring MakeDocument(std::wstring_view element, std::wstring attributes, const BusAccess& access)
{
    if (!access.read.empty())
        attributes += AttributeText(L"fdt:readAccess", access.read);
    if (!access.write.empty())
        attributes += AttributeText(L"fdt:writeAccess", access.write);
    return Format(L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' "
                  L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\n<%s %s/>\n</BusInformation>",
                  element, attributes);
}

template <class Form>
const Form* AsSameForm(const CBusInformation& other, std::source_location where = std::source_location::current())
{
    const auto* form = dynamic_cast<const Form*>(&other);
    if (!form)
        LogError(L"The bus information belongs to another protocol", {}, where);
    return form;
}

class CPrototypes
{
public:
    CPrototypes()
    {
        Add(L"036D1498-387B-11D4-86E1-00E0987270B9", std::make_unique<CSlaveAddressInfo>());
        Add(L"036D1499-387B-11D4-86E1-00E0987270B9", std::make_unique<CMasterSlaveBusInfo>());
    }

    void Add(std::wstring_view protocolId, std::unique_ptr<CBusInformation> prototype)
    {
        const std::scoped_lock lock(m_mutex);
        m_forms.try_emplace(CStringUtilities::ToUpper(protocolId), std::move(prototype));
    }

    std::unique_ptr<CBusInformation> Create(std::wstring_view protocolId)
    {
        const std::scoped_lock lock(m_mutex);
        const auto form = m_forms.find(CStringUtilities::ToUpper(protocolId));
        return form != m_forms.end() && form->second ? form->second->Clone() : nullptr;
    }

private:
    std::mutex m_mutex;
    std::map<std::wstring, std::unique_ptr<CBusInformation>> m_forms;
};

CPrototypes& GetPrototypes()
{
    static CPrototypes prototypes;
    return prototypes;
}

} // namespace

void CSlaveAddressInfo::Parse(std::wstring_view text)
{
    m_slaveAddress.clear();
    m_access = {};
    GuardRethrow([&] {
        const CXMLNode document = Load(text);
        if (!document.Select(kSlaveAddress))
            return;
        m_slaveAddress = GetNodeValue(document, kSlaveAddress + L"/@slaveAddress", true);
        CConversions::to_ulong(m_slaveAddress);
        m_access = ReadAccess(document, kSlaveAddress);
    });
}

std::wstring CSlaveAddressInfo::GetXml() const
{
    return MakeDocument(L"SlaveAddress", AttributeText(L"slaveAddress", m_slaveAddress), m_access);
}

bool CSlaveAddressInfo::Equals(const CBusInformation& other) const
{
    const auto* form = AsSameForm<CSlaveAddressInfo>(other);
    return form && form->m_slaveAddress == m_slaveAddress;
}

void CMasterSlaveBusInfo::Parse(std::wstring_view text)
{
    m_busAddress.clear();
    m_configurationPart.clear();
    m_access = {};
    GuardRethrow([&] {
        const CXMLNode document = Load(text);
        if (!document.Select(L"//BusInformation"))
            return;
        m_busAddress = GetNodeValue(document, kMasterSlaveBus + L"/@busAddress", true);
        CConversions::to_ulong(m_busAddress);
        m_configurationPart = GetNodeValue(document, kMasterSlaveBus + L"/@busMasterConfigurationPart", true);
        m_access = ReadAccess(document, kMasterSlaveBus);
    });
}

std::wstring CMasterSlaveBusInfo::GetXml() const
{
    return MakeDocument(L"MasterSlaveBus",
                        AttributeText(L"busAddress", m_busAddress) +
                            AttributeText(L"busMasterConfigurationPart", m_configurationPart),
                        m_access);
}

bool CMasterSlaveBusInfo::Equals(const CBusInformation& other) const
{
    const auto* form = AsSameForm<CMasterSlaveBusInfo>(other);
    return form && form->m_busAddress == m_busAddress && form->m_configurationPart == m_configurationPart;
}

std::unique_ptr<CBusInformation> CreateBusInformation(std::wstring_view protocolId)
{
    return GetPrototypes().Create(protocolId);
}

void RegisterBusInformation(std::wstring_view protocolId, std::unique_ptr<CBusInformation> prototype)
{
    GetPrototypes().Add(protocolId, std::move(prototype));
}
