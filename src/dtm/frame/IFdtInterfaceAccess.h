// The frame's own interfaces. Any thread may call it and gets a pointer for its own apartment, empty when the frame
// has not handed the interface over.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"

class IFdtInterfaceAccess
{
public:
    virtual ~IFdtInterfaceAccess() = default;

    // The channel of IDtm::SetCommunication.
    virtual ComPtr<IFdtCommunication> GetCommunication() const = 0;
    // The container of IDtm::Environment; the frame's other interfaces are queried from it.
    virtual ComPtr<IFdtContainer> GetContainer() const = 0;
};
