// What is known of one child DTM from its parameter document. The child is borrowed only for the length of a call.
// One thread at a time may use it.
#pragma once

#include "dtm/topology/BusInformation.h"

class IContainerServices;

class CLinkedDTM
{
public:
    // Reads the child; a failure is logged and gives false.
    bool Initialize(std::wstring_view systemTag, std::unique_ptr<CBusInformation> busInformation,
                    IContainerServices& container);

    const std::wstring& GetTag() const { return m_tag; }
    const std::wstring& GetDeviceTypeName() const { return m_deviceTypeName; }
    std::wstring GetBusInformation() const;
    // Writes the bus information into the child and reads the child again.
    void SetBusInformation(std::wstring_view text);

private:
    bool ReadChild();
    CBusInformation& BusInformation() const;

    IContainerServices* m_container = nullptr;
    std::wstring m_systemTag;
    std::unique_ptr<CBusInformation> m_busInformation;
    std::wstring m_tag;
    std::wstring m_deviceTypeName;
};
