// What a control sees of its CControlHost: a site that fills the host's window, in a frame without menus or toolbars.
// It holds no reference to the control, and may outlive the host.
#pragma once

#include "platform/com/ComObject.h"
#include "platform/ole/PlainDispatch.h"

// Plays the container's roles in one object, so a control that asks the site for its frame gets
// the same object back. Most notifications are accepted without action, since the host alone
// decides size and activation.
class CControlSite
    : public CComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IOleControlSite, CPlainDispatch>
{
public:
    explicit CControlSite(HWND window) : m_window(window) {}

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    // The refusals that have an out pointer go through Lack, so a caller that ignores the result
    // finds null instead of a stray value.
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return Lack(moniker, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return Lack(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    // The layout is the host's: the control gets the size of the window, not one it asks for.
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // The control may hold the site after the host's window is gone; S_FALSE then refuses an
    // activation that would have no parent window.
    STDMETHODIMP CanInPlaceActivate() override { return IsWindow(m_window) ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // The wish for another rectangle is accepted but not followed. The position stays as
    // CControlHost last set it with SetObjectRects.
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceFrame
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    // There is no room for toolbars around the control, so a request for border space is turned
    // down, as GetBorder does.
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE says that the key was not used here, so the control goes on to handle it itself. The
    // overload for IOleControlSite answers alike.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    // No count of locks is kept, so a lock does not hold off a deactivation by the host.
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) override { return Lack(control, E_NOTIMPL); }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    // With this answer the control is free to show its property pages itself.
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // The ambient properties
    STDMETHODIMP Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*, UINT*) override;

protected:
    // Adds the two base interfaces that a control may ask for by their own identifiers, and leaves
    // the others to CComObject.
    IUnknown* FindInterface(REFIID id) override;

private:
    // Clears the out pointer, if there is one, and returns the given reason; a null pointer is
    // tolerated.
    template <class I>
    static HRESULT Lack(I** object, HRESULT reason)
    {
        if (object)
            *object = nullptr;
        return reason;
    }

    // A plain handle that does not keep the window alive, and may therefore refer to one already
    // destroyed.
    const HWND m_window;
};
