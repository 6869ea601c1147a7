// The FDT device-list document, in which the frame names the devices below a channel. One thread at a time may use it.
#pragma once

#include "base/xml/XmlNode.h"

struct CDtmDevice
{
    CXMLNode element;
};

class CDtmDeviceList
{
public:
    // Loads with validation. After a failure the list is empty and has no document.
    void LoadFromXML(std::wstring_view text);
    // The loaded document as it stands. Throws NotInitialized without one.
    std::wstring GetXML() const;
    void Clear();

    // Throws InvalidArgument for a device without an element.
    void AddDtmDevice(CDtmDevice device);
    const std::vector<CDtmDevice>& GetDevices() const { return m_devices; }

private:
    CXMLNode m_document;
    std::vector<CDtmDevice> m_devices;
};
