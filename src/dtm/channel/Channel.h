// Makes a channel of the DTM's own, as the frame sees it through IDtmChannel. It is set up through its
// IChannelConfiguration and belongs to the frame's thread.
#pragma once

#include "dtm/channel/ChannelHandlers.h"
#include "platform/com/ComPtr.h"

#include <cstdint>

class IDtmContext;

// The bits of a channel's modes, which decide the interfaces that it offers.
inline constexpr uint32_t kChannelModeCommunication = 1;
inline constexpr uint32_t kChannelModeModuleSlot = 2;
inline constexpr uint32_t kChannelModeProcessValue = 4;

// The handlers may be null and must live as long as the DTM. A channel that outlives the DTM refuses every call.
ComPtr<IFdtChannel> MakeChannel(uint32_t modes, IDtmContext& dtm, IChannelFunctionHandler* functionHandler = nullptr,
                                IChannelParameterHandler* parameterHandler = nullptr, void* handlerContext = nullptr);
