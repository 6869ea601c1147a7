// The frame's container and channel, kept where every thread of the DTM can reach them. Any thread may call it.
#pragma once

#include "base/errors/BaseException.h"
#include "dtm/frame/IFdtInterfaceAccess.h"
#include "platform/com/GlobalInterface.h"

// Replaces the held interface; null only lets go of it.
template <class I>
void HoldGlobally(CGlobalInterface<I>& holder, I* object)
{
    try {
        holder.Reset(object);
    } catch (const _com_error& error) {
        throw CBaseException(EError::GlobalInterfaceTable, FormatComErrorReport(error));
    }
}

class CFrameInterfaces : public IFdtInterfaceAccess
{
public:
    void SetContainer(IFdtContainer* container) { HoldGlobally(m_container, container); }
    void SetCommunication(IFdtCommunication* communication) { HoldGlobally(m_communication, communication); }

    ComPtr<IFdtContainer> GetContainer() const override { return m_container.Get(); }
    ComPtr<IFdtCommunication> GetCommunication() const override { return m_communication.Get(); }

private:
    CGlobalInterface<IFdtContainer> m_container;
    CGlobalInterface<IFdtCommunication> m_communication;
};
