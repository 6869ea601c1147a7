// The child DTMs below one channel, in the frame's order. One thread at a time may use it.
#pragma once

#include "dtm/topology/LinkedDTM.h"

#include <vector>

class CLinkedDTMList
{
public:
    void SetContainerServices(IContainerServices& container) { m_container = &container; }

    // Reads the children anew; one that cannot be read is logged and left out. Throws ProtocolNotSupported when there
    // are children and the protocol has no form of bus information.
    void Refresh(std::wstring_view systemTag, std::wstring_view channelPath, std::wstring_view protocolId);
    void Clear() { m_children.clear(); }

    size_t GetCount() const { return m_children.size(); }
    // Valid until the next Refresh or Clear. Throws InvalidIndex.
    CLinkedDTM& GetAt(size_t index);

private:
    IContainerServices* m_container = nullptr;
    std::vector<CLinkedDTM> m_children;
};
