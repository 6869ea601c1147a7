/*
 * Registers a control with its DTM and later undoes that with the same invoke id. The constructor
 * prefers the marker interface and falls back to the base services; Unregister follows that
 * choice, and GetDtmInfo makes its own by querying the DTM again.
 */
#include "ui/framework/shell/DtmBinding.h"

CDtmBinding::CDtmBinding(IUnknown& dtm, std::wstring invokeId, const std::wstring& progId,
                         const ComPtr<IDtmActiveXControl>& control, CTextProvider& texts)
    : m_dtm(&dtm, true), m_marker(m_dtm), m_invokeId(std::move(invokeId))
{
    VARIANT_BOOL granted = VARIANT_FALSE;
    if (m_marker) {
        texts.SetExtendedServices(ComPtr<IDtmUIServiceAccess>(m_dtm));
        m_marker->RegisterUI(ToBstr(progId), ToBstr(m_invokeId), control, VARIANT_TRUE, &granted);
    } else if ((m_services = m_dtm)) {
        texts.SetBaseServices(m_services);
        m_services->RegisterActiveXControl(ToBstr(progId), ToBstr(m_invokeId), control, VARIANT_TRUE, &granted);
    }
    // The flag stays false if no interface was found or the call left its result untouched.
    // Unregister passes it back, so the DTM knows whether there is a lock to release.
    m_granted = granted == VARIANT_TRUE;
}

void CDtmBinding::Unregister() const
{
    VARIANT_BOOL done = VARIANT_FALSE;
    if (m_marker)
        m_marker->UnregisterUI(ToBstr(m_invokeId), ToVariantBool(m_granted), &done);
    else if (m_services)
        m_services->UnregisterActiveXControl(ToBstr(m_invokeId), ToVariantBool(m_granted), &done);
}

std::wstring CDtmBinding::GetDtmInfo() const
{
    CBstr info;
    if (const ComPtr<IDtmUIServiceAccess> extended{m_dtm})
        extended->GetDTMInfo(info.Out());
    else if (const ComPtr<IDTMBaseServices> services{m_dtm})
        services->GetDTMInfo(info.Out());
    return info.Text();
}
