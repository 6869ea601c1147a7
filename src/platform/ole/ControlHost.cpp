/*
 * Embeds one ActiveX control: gives it a site, initialises it, activates it in place and keeps it
 * as large as the client area. Embed needs an existing window, since both the site and the
 * activation use its handle. It sets the site and the control together, and Close drops them
 * together. Window messages do the rest, by laying out, passing on the focus or closing.
 */
#include "platform/ole/ControlHost.h"

#include "platform/ole/ControlSite.h"
#include "platform/ole/Himetric.h"

namespace {

constexpr WindowClass kHostClass{.name = L"ControlHost", .backgroundColour = COLOR_BTNFACE};

} // namespace

CControlHost::~CControlHost()
{
    Close();
}

bool CControlHost::Create(WindowSpec spec)
{
    spec.className = RegisterWindowClass(kHostClass);
    // Keeps the host from painting its background over the control's window.
    spec.style |= WS_CLIPCHILDREN;
    spec.exStyle |= WS_EX_CONTROLPARENT;
    return CWindow::Create(spec);
}

void CControlHost::Embed(const ComPtr<IUnknown>& control)
{
    Close();
    m_site = MakeComObject<CControlSite>(Hwnd());
    m_control = control;
    try {
        DWORD status = 0;
        m_control->GetMiscStatus(DVASPECT_CONTENT, &status);
        // A control with this flag wants its site before it is initialised, because it may read
        // ambient properties while doing so. The others get it after InitNew.
        if (status & OLEMISC_SETCLIENTSITEFIRST)
            CheckResult(m_control->SetClientSite(m_site.get()));
        if (const ComPtr<IPersistStreamInit> persistence{control})
            CheckResult(persistence->InitNew());
        if (!(status & OLEMISC_SETCLIENTSITEFIRST))
            CheckResult(m_control->SetClientSite(m_site.get()));
        CheckResult(DoVerb(OLEIVERB_INPLACEACTIVATE));
        Layout();
    } catch (...) {
        // A control that failed halfway is shut down again, which leaves the host empty and ready
        // for another Embed.
        Close();
        throw;
    }
}

void CControlHost::Close()
{
    // Both members are emptied before the control is called, so a nested Close during shutdown
    // finds nothing left to do. The local reference keeps the site alive until the control has
    // been told to let go of it.
    const std::shared_ptr<CControlSite> site = std::move(m_site);
    if (const ComPtr<IOleObject> control{m_control.Detach(), false}) {
        if (const ComPtr<IOleInPlaceObject> inPlace{control})
            inPlace->InPlaceDeactivate();
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
}

HWND CControlHost::GetControlWindow() const
{
    HWND window = nullptr;
    const ComPtr<IOleInPlaceObject> inPlace(m_control);
    return inPlace && SUCCEEDED(inPlace->GetWindow(&window)) ? window : nullptr;
}

HRESULT CControlHost::DoVerb(LONG verb)
{
    const RECT client = ClientRect(Hwnd());
    return m_control->DoVerb(verb, nullptr, m_site.get(), 0, Hwnd(), &client);
}

void CControlHost::Layout()
{
    const ComPtr<IOleInPlaceObject> inPlace(m_control);
    // WM_SIZE can arrive before a control is embedded.
    if (!inPlace)
        return;
    const RECT client = ClientRect(Hwnd());
    // SetExtent takes units of 0.01 mm, while SetObjectRects takes pixels: at 96 dpi, 96 pixels
    // are one inch, or 2540 units.
    SIZEL extent = PixelsToHimetric({Width(client), Height(client)});
    m_control->SetExtent(DVASPECT_CONTENT, &extent);
    inPlace->SetObjectRects(&client, &client);
}

MessageResult CControlHost::OnMessage(const Message& message)
{
    if (message.id == WM_SIZE) {
        Layout();
    } else if (message.id == WM_DESTROY) {
        Close();
    } else if (message.id == WM_SETFOCUS && m_control) {
        DoVerb(OLEIVERB_UIACTIVATE);
        // Activation may have moved the focus into the control already, perhaps to an inner
        // window. It is passed on just when the host still has it.
        if (const HWND window = GetControlWindow(); window && GetFocus() == Hwnd())
            SetFocus(window);
    }
    return kNotHandled;
}
