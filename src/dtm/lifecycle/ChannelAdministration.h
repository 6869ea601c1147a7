// The DTM's own channels, kept in the channel dictionary of HOLMIRA_01.dll. For the frame's thread.
#pragma once

#include "dtm/lifecycle/IDtmContext.h"

class CChannelAdministration : public IChannelAdministration
{
public:
    explicit CChannelAdministration(IDtmContext& dtm) : m_dtm(dtm) {}

    // Creates the dictionary, registering its library first if need be. Raises CreateComObjectFailed.
    void Initialize();
    void Terminate() { m_channels = nullptr; }

    ComPtr<IFdtChannel> CreateChannel(uint32_t channelModes, IChannelFunctionHandler* functionHandler = nullptr,
                                      IChannelParameterHandler* parameterHandler = nullptr,
                                      void* handlerContext = nullptr) override;
    void AddChannel(std::wstring_view id, IFdtChannel& channel) override;
    ComPtr<IFdtChannelCollection> GetChannels() const override { return m_channels; }
    void RemoveAllChannels() override;

private:
    IDtmContext& m_dtm;
    ComPtr<IFdtChannelCollection> m_channels;
};
