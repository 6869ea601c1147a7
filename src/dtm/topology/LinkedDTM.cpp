#include "dtm/topology/LinkedDTM.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/topology/DTMProxy.h"

bool CLinkedDTM::Initialize(std::wstring_view systemTag, std::unique_ptr<CBusInformation> busInformation,
                            IContainerServices& container)
{
    m_systemTag = systemTag;
    m_busInformation = std::move(busInformation);
    m_container = &container;
    return ReadChild();
}

std::wstring CLinkedDTM::GetBusInformation() const
{
    return BusInformation().GetXml();
}

void CLinkedDTM::SetBusInformation(std::wstring_view text)
{
    const auto wanted = BusInformation().Clone();
    wanted->Parse(text);
    CDTMProxy child(*m_container, m_systemTag);
    child.SetBusInformation(*wanted);
    ReadChild();
}

bool CLinkedDTM::ReadChild()
{
    return GuardLog([&] {
        CDTMProxy child(*m_container, m_systemTag);
        CDTMParameterDocument parameters;
        child.GetBusInformation(parameters);
        const CXMLNode& document = parameters.GetDocument();
        m_tag = CXMLUtilities::GetNodeValue(document, L"//DtmDevice/@fdt:tag", false);
        m_deviceTypeName =
            CXMLUtilities::GetNodeValue(document, L"//fdt:DtmDeviceType/fdt:VersionInformation/@name", false);
        parameters.GetBusInformation(BusInformation());
    });
}

CBusInformation& CLinkedDTM::BusInformation() const
{
    if (!m_busInformation)
        throw CBaseException(EError::NotInitialized);
    return *m_busInformation;
}
