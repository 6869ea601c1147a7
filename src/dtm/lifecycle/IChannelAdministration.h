// The DTM's own channels, which the frame sees through IDtmChannel. Called on the frame's thread.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"

#include <cstdint>
#include <string_view>

class IChannelFunctionHandler;
class IChannelParameterHandler;

class IChannelAdministration
{
public:
    virtual ~IChannelAdministration() = default;

    // A new channel of this DTM that is not in the collection yet. The handlers must outlive it.
    virtual ComPtr<IFdtChannel> CreateChannel(uint32_t channelModes, IChannelFunctionHandler* functionHandler = nullptr,
                                              IChannelParameterHandler* parameterHandler = nullptr,
                                              void* handlerContext = nullptr) = 0;
    // Gives the channel its identifier and offers it to the frame under it.
    virtual void AddChannel(std::wstring_view id, IFdtChannel& channel) = 0;
    virtual ComPtr<IFdtChannelCollection> GetChannels() const = 0;
    virtual void RemoveAllChannels() = 0;
};
