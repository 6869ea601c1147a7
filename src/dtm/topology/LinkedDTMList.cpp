#include "dtm/topology/LinkedDTMList.h"

#include "base/errors/BaseException.h"
#include "dtm/frame/IContainerServices.h"
#include "dtm/topology/ChildBusInformation.h"

void CLinkedDTMList::Refresh(std::wstring_view systemTag, std::wstring_view channelPath, std::wstring_view protocolId)
{
    if (!m_container)
        throw CBaseException(EError::NotInitialized);
    Clear();
    for (const std::wstring& childTag : m_container->GetLinkedDTMs(systemTag, channelPath)) {
        auto busInformation = CreateBusInformation(protocolId);
        if (!busInformation)
            throw CBaseException(EError::ProtocolNotSupported, protocolId);
        if (CLinkedDTM child; child.Initialize(childTag, std::move(busInformation), *m_container))
            m_children.push_back(std::move(child));
    }
}

CLinkedDTM& CLinkedDTMList::GetAt(size_t index)
{
    if (index >= m_children.size())
        throw CBaseException(EError::InvalidIndex);
    return m_children[index];
}
