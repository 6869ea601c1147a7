// A control's registration with its DTM, through whichever service interface the DTM offers. Thread of the control.
#pragma once

#include "ui/framework/texts/TextProvider.h"

class CDtmBinding
{
public:
    // Gives the text provider its services, registers the control and asks for the lock on the data set.
    CDtmBinding(IUnknown& dtm, std::wstring invokeId, const std::wstring& progId,
                const ComPtr<IDtmActiveXControl>& control, CTextProvider& texts);

    // Also gives back the lock, if it was granted.
    void Unregister() const;

    // False for a DTM that offers no service interface.
    bool IsRegistered() const { return m_marker || m_services; }
    bool IsAccessGranted() const { return m_granted; }
    const ComPtr<IUnknown>& GetDtm() const { return m_dtm; }
    const std::wstring& GetInvokeId() const { return m_invokeId; }

    // The DTMInfo document; empty when the DTM gives none.
    std::wstring GetDtmInfo() const;

private:
    ComPtr<IUnknown> m_dtm;
    ComPtr<IDtmServiceMarker> m_marker;
    ComPtr<IDTMBaseServices> m_services; // only without the marker
    std::wstring m_invokeId;
    bool m_granted = false;
};
