// What the creator of a channel may supply for the work below it. Called on the frame's thread.
#pragma once

#include "interfaces/Interfaces.h"

#include <string>

class CDTMProxy;
class CDtmDeviceList;

// The requests return whether they were accepted. `context` is what the channel was created with.
class IChannelFunctionHandler
{
public:
    virtual ~IChannelFunctionHandler() = default;

    virtual bool ConnectRequest(IFdtCommunicationEvents* events, const std::wstring& invokeId,
                                const std::wstring& protocolId, const std::wstring& request, void* context) = 0;
    virtual bool DisconnectRequest(const std::wstring& invokeId, const std::wstring& request, void* context) = 0;
    virtual bool TransactionRequest(const std::wstring& invokeId, const std::wstring& request, void* context) = 0;
    virtual bool SubTopologyScanRequest(const std::wstring& invokeId, void* context) = 0;
    virtual bool ChannelScanRequest(const std::wstring& invokeId, const std::wstring& request, void* context) = 0;
    virtual bool CancelAction(const std::wstring& invokeId, void* context) = 0;
    virtual void Abort(const std::wstring& request, void* context) = 0;
};

class IChannelParameterHandler
{
public:
    virtual ~IChannelParameterHandler() = default;

    // An empty text leaves the answer to the channel; "UNSUPPORTED" says that there is none.
    virtual std::wstring GetChannelParameters(const std::wstring& channelId, const std::wstring& protocolId) = 0;
    virtual bool SetChannelParameters(const std::wstring& channelId, const std::wstring& protocolId,
                                      const std::wstring& parameters) = 0;
    virtual void OnChildChanged(const std::wstring& channelId, CDTMProxy& child, bool added) = 0;
    virtual bool ValidateChild(const std::wstring& channelId, CDTMProxy& child, bool adding) = 0;
    virtual void SetChildrenAddresses(const std::wstring& channelId, CDtmDeviceList& devices) = 0;
};
