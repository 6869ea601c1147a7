// The requests that the DTM makes of the frame. Any thread may call it, with no lock held. Unless said otherwise a
// failure is logged and shows only in the result.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"

#include <string>
#include <string_view>
#include <vector>

class IContainerServices
{
public:
    virtual ~IContainerServices() = default;

    virtual bool OpenActiveXRequest(std::wstring_view functionCall) = 0;
    // An asynchronous request reaches the frame from its own message loop; the result then tells that it was posted.
    virtual bool CloseActiveXRequest(std::wstring_view invokeId, bool asynchronous) = 0;

    // The frame's lock itself. IPersistenceManager counts its nested uses, and is the one to ask.
    virtual bool LockDataSet() = 0;
    virtual bool UnlockDataSet() = 0;

    // Takes and returns FDT user-message documents; see CUserDialog.
    virtual std::wstring UserDialog(std::wstring_view message) = 0;

    // Every DTM obtained must be handed back.
    virtual ComPtr<IDtm> GetDTMForSystemTag(std::wstring_view systemTag) = 0;
    virtual bool ReleaseDTMForSystemTag(std::wstring_view systemTag) = 0;
    virtual bool IsProtocolRequired(std::wstring_view childSystemTag, std::wstring_view protocolId) = 0;
    // The system tags of the DTMs below a channel of any DTM.
    virtual std::vector<std::wstring> GetLinkedDTMs(std::wstring_view systemTag, std::wstring_view channelPath) = 0;

    // The children on one of this DTM's own channels, by system tag. These three raise their errors.
    virtual std::vector<std::wstring> GetChildren(std::wstring_view channelName) = 0;
    virtual void DeleteChild(std::wstring_view channelName, std::wstring_view childSystemTag) = 0;
    virtual std::wstring CreateChild(std::wstring_view channelName, std::wstring_view deviceType) = 0;
};
