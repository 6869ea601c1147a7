#include "dtm/topology/DtmDeviceList.h"

#include "base/errors/BaseException.h"
#include "base/xml/XmlLoader.h"

void CDtmDeviceList::LoadFromXML(std::wstring_view text)
{
    Clear();
    m_document = GetXMLLoader().LoadFromString(text, true, {{L"devList", L"x-schema:DTMDeviceListSchema.xml"}});
    for (const CXMLNode& element :
         m_document.SelectAll(L"/FDT/DeviceList/Device|/devList:FDT/devList:DeviceList/devList:Device"))
        AddDtmDevice({element});
}

std::wstring CDtmDeviceList::GetXML() const
{
    if (!m_document)
        throw CBaseException(EError::NotInitialized);
    return m_document.Xml();
}

void CDtmDeviceList::Clear()
{
    m_devices.clear();
    m_document = {};
}

void CDtmDeviceList::AddDtmDevice(CDtmDevice device)
{
    if (!device.element)
        throw CBaseException(EError::InvalidArgument);
    m_devices.push_back(std::move(device));
}
