// A DTM's channels by key, in the order of adding: the collection that the frame gets from IDtmChannel::GetChannels.
// It lives in the apartment that created it.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

class CChannelDictionary
    : public CComObject<Dual<IFdtChannelCollection, kFdtLibrary>, Dual<IChannelDictionary, kHolmiraLibrary>>
{
public:
    // The key is a channel's text key, or its position from 1. E_INVALIDARG when there is no such channel.
    STDMETHODIMP Item(VARIANT* key, IFdtChannel** channel) override;
    STDMETHODIMP Count(LONG* count) override;
    STDMETHODIMP NewEnum(IUnknown** enumerator) override;

    // A channel added under a key that is in use takes the place of the older one.
    STDMETHODIMP Add(BSTR key, IFdtChannel* channel) override;
    STDMETHODIMP RemoveAll() override;

private:
    size_t PositionOf(const VARIANT& key) const;

    std::vector<std::wstring> m_keys;
    std::vector<ComPtr<IFdtChannel>> m_channels;
};
