// The half of a channel that is data: IChannelConfiguration for the DTM and IFdtChannel for the frame. For the frame's
// thread. A method that fails logs why and answers S_OK with FALSE or an empty text, as FDT has it.
#pragma once

#include "base/errors/Guard.h"
#include "dtm/channel/ChannelData.h"
#include "dtm/channel/ChannelHandlers.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

class CChannelBase : public CComObject<Dual<IChannelConfiguration, kHolmiraLibrary>, Dual<IFdtChannel, kFdtLibrary>,
                                       Dual<IFdtCommunication, kFdtLibrary>, Dual<IFdtFunctionBlockData, kFdtLibrary>,
                                       Dual<IFdtChannelSubTopology, kFdtLibrary>,
                                       Dual<IFdtChannelSubTopology2, kFdtLibrary>, Dual<IFdtChannelScan, kFdtLibrary>>
{
public:
    STDMETHODIMP SetParameterXML(BSTR xml) override;
    STDMETHODIMP GetParameterXML(BSTR* xml) override;
    STDMETHODIMP IsChannelProtected(VARIANT_BOOL* isProtected) override;
    STDMETHODIMP GetChannelModes(ULONG* modes) override;
    STDMETHODIMP GetChannelId(BSTR* channelId) override;
    STDMETHODIMP SetChannelId(BSTR channelId) override;
    STDMETHODIMP GetChannelTag(BSTR* tag) override;
    STDMETHODIMP SetChannelTag(BSTR tag) override;
    STDMETHODIMP GetSupportedProtocolsXML(BSTR* xml) override;
    STDMETHODIMP AddSupportedProtocol(BSTR protocolId, BSTR protocolName) override;
    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }

    STDMETHODIMP GetChannelPath(BSTR* path) override;
    STDMETHODIMP GetChannelParameters(BSTR path, BSTR protocolId, BSTR* document) override;
    STDMETHODIMP SetChannelParameters(BSTR path, BSTR protocolId, BSTR document, VARIANT_BOOL* result) override;

protected:
    CChannelBase(uint32_t modes, IDtmContext& dtm, IChannelParameterHandler* parameterHandler);

    // Both throw RejectedByStateMachine once the DTM is gone.
    IDtmContext& Dtm() const;
    void Verify(ECondition condition) const;
    void RequireProtocol(std::wstring_view protocolId) const;
    std::wstring ValidatedProtocols() const;

    // The three forms of an entry point: without a result, with a flag and with a text.
    HRESULT Run(const auto& body, std::source_location where = std::source_location::current()) const
    {
        GuardLog(LogSource(), body, where);
        return S_OK;
    }

    HRESULT Run(VARIANT_BOOL* result, const auto& body,
                std::source_location where = std::source_location::current()) const
    {
        if (!result)
            return E_POINTER;
        *result = VARIANT_FALSE;
        return Run([&] { *result = ToVariantBool(body()); }, where);
    }

    HRESULT Run(BSTR* result, const auto& body, std::source_location where = std::source_location::current()) const
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        std::wstring text;
        Run([&] { text = body(); }, where);
        return Run([&] { *result = ToBstr(text).Detach(); }, where);
    }

    const uint32_t m_modes;
    IChannelParameterHandler* const m_parameterHandler;
    CChannelData m_data;

private:
    std::wstring LogSource() const;
    CRepository& Repository() const;
    void AcceptParameters(const std::wstring& protocolId, const std::wstring& text);

    const std::weak_ptr<IDtmContext> m_dtm;
};
