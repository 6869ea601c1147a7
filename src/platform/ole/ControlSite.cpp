/*
 * Answers what a control asks of its container: the window it lives in, the frame around it, and
 * the ambient properties. The site and the frame are the same object, and the window's client area
 * serves as both position and clipping rectangle.
 */
#include "platform/ole/ControlSite.h"

#include "platform/window/WindowUtilities.h"

IUnknown* CControlSite::FindInterface(REFIID id)
{
    // IOleWindow is a base of the site and of the frame, so the cast has to name one. Either leads
    // to the same GetWindow.
    if (id == IID_IOleWindow)
        return static_cast<IOleInPlaceSite*>(this);
    if (id == IID_IOleInPlaceUIWindow)
        return static_cast<IOleInPlaceFrame*>(this);
    return CComObject::FindInterface(id);
}

HRESULT CControlSite::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_window;
    return S_OK;
}

HRESULT CControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                       RECT* clip, OLEINPLACEFRAMEINFO* info)
{
    if (!frame || !document || !position || !clip || !info)
        return E_POINTER;
    *document = nullptr;
    *position = *clip = ClientRect(m_window);
    *info = {.cb = info->cb, .hwndFrame = GetAncestor(m_window, GA_ROOT)};
    // Adds the reference that the caller has to release.
    return QueryInterface(IID_PPV_ARGS(frame));
}

HRESULT CControlSite::Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*, UINT*)
{
    if (!value)
        return E_POINTER;
    switch (property) {
    // User mode is true, the two design-time decorations are false: the control is told that it is
    // running, not being edited.
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
        *value = _variant_t(property == DISPID_AMBIENT_USERMODE).Detach();
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}
