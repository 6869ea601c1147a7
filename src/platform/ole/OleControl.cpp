#include "platform/ole/OleControl.h"

#include "platform/com/Dispatch.h"
#include "platform/ole/Himetric.h"

std::vector<RegistryKey> ControlRegistryKeys(REFGUID typeLibrary, int toolboxBitmap)
{
    return {{L"Programmable"},
            {L"Control"},
            {L"ToolboxBitmap32", L"%MODULE%, " + std::to_wstring(toolboxBitmap)},
            {L"MiscStatus", L"0"},
            {L"MiscStatus\\1", std::to_wstring(COleControl::kMiscStatus)},
            {L"TypeLib", GuidText(typeLibrary)},
            {L"Version", L"1.0"}};
}

void COleControl::Describe(const OleControlClass& controlClass, SIZE size)
{
    m_class = controlClass;
    m_extent = PixelsToHimetric(size);
}

IUnknown* COleControl::FindOwnInterface(REFIID id)
{
    const std::pair<const IID&, IUnknown*> interfaces[] = {
        {IID_IViewObjectEx, static_cast<IViewObjectEx*>(this)},
        {IID_IViewObject2, static_cast<IViewObjectEx*>(this)},
        {IID_IViewObject, static_cast<IViewObjectEx*>(this)},
        {IID_IOleInPlaceObjectWindowless, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleInPlaceObject, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleWindow, static_cast<IOleInPlaceObjectWindowless*>(this)},
        {IID_IOleInPlaceActiveObject, static_cast<IOleInPlaceActiveObject*>(this)},
        {IID_IOleControl, static_cast<IOleControl*>(this)},
        {IID_IOleObject, static_cast<IOleObject*>(this)},
        {IID_IPersistStreamInit, static_cast<IPersistStreamInit*>(this)},
        {IID_IPersist, static_cast<IPersistStreamInit*>(this)},
        {IID_ISpecifyPropertyPages, static_cast<ISpecifyPropertyPages*>(this)},
        {IID_IQuickActivate, static_cast<IQuickActivate*>(this)},
        {IID_IPersistStorage, static_cast<IPersistStorage*>(this)},
        {IID_IDataObject, static_cast<IDataObject*>(this)},
        {IID_IProvideClassInfo, static_cast<IProvideClassInfo2*>(this)},
        {IID_IProvideClassInfo2, static_cast<IProvideClassInfo2*>(this)},
    };
    for (const auto& [offered, part] : interfaces) {
        if (offered == id)
            return part;
    }
    return nullptr;
}

HRESULT COleControl::SetClientSite(IOleClientSite* site)
{
    m_clientSite = site;
    ReadAmbientColour();
    return S_OK;
}

HRESULT COleControl::GetClientSite(IOleClientSite** site)
{
    return site ? Answer(site, ComPtr<IOleClientSite>(m_clientSite).Detach()) : E_POINTER;
}

HRESULT COleControl::Close(DWORD)
{
    const ComPtr<IOleObject> keepAlive(static_cast<IOleObject*>(this));
    InPlaceDeactivate();
    if (m_oleSinks)
        m_oleSinks->SendOnClose();
    // The sink is usually the site, and not every container takes it back.
    SetAdvise(DVASPECT_CONTENT, 0, nullptr);
    return S_OK;
}

HRESULT COleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT)
{
    return CatchAsResult([&] {
        switch (verb) {
        case OLEIVERB_INPLACEACTIVATE:
            return InPlaceActivate();
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE: {
            const HRESULT activated = InPlaceActivate();
            return FAILED(activated) ? activated : UIActivate();
        }
        case OLEIVERB_HIDE:
            UIDeactivate();
            ShowWindow(GetControlWindow(), SW_HIDE);
            return S_OK;
        case OLEIVERB_OPEN:
        case OLEIVERB_DISCARDUNDOSTATE:
            return S_OK;
        default:
            return E_NOTIMPL;
        }
    });
}

HRESULT COleControl::InPlaceActivate()
{
    const ComPtr<IOleInPlaceSite> site(m_clientSite);
    if (!site)
        return E_UNEXPECTED;
    if (!m_inPlaceSite) {
        if (site->CanInPlaceActivate() != S_OK)
            return E_FAIL;
        CheckResult(site->OnInPlaceActivate());
        m_inPlaceSite = site;
    }

    HWND parent = nullptr;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{.cb = sizeof frameInfo};
    if (FAILED(site->GetWindow(&parent)) ||
        FAILED(site->GetWindowContext(&m_frame, &m_document, &position, &clip, &frameInfo)) ||
        (!GetControlWindow() && !CreateControlWindow(parent))) {
        InPlaceDeactivate();
        return E_FAIL;
    }
    SetObjectRects(&position, &clip);
    ShowWindow(GetControlWindow(), SW_SHOWNA);
    m_clientSite->ShowObject();
    return S_OK;
}

HRESULT COleControl::UIActivate()
{
    if (m_uiActive || !m_inPlaceSite)
        return S_OK;
    m_uiActive = true;
    if (const HRESULT accepted = m_inPlaceSite->OnUIActivate(); FAILED(accepted)) {
        m_uiActive = false;
        return accepted;
    }
    SetActiveObject(this);
    const HWND window = GetControlWindow();
    if (window && GetFocus() != window && !IsChild(window, GetFocus()))
        SetFocus(window);
    return S_OK;
}

void COleControl::SetActiveObject(IOleInPlaceActiveObject* object)
{
    // Converted, not queried: many frames do not answer for this base of their interface.
    IOleInPlaceUIWindow* const frame = m_frame.GetInterfacePtr();
    for (const ComPtr<IOleInPlaceUIWindow>& window : {ComPtr<IOleInPlaceUIWindow>(frame), m_document}) {
        if (!window)
            continue;
        window->SetActiveObject(object, nullptr);
        if (object)
            window->SetBorderSpace(nullptr);
    }
}

HRESULT COleControl::UIDeactivate()
{
    if (!std::exchange(m_uiActive, false))
        return S_OK;
    const ComPtr<IOleInPlaceSite> site = m_inPlaceSite;
    SetActiveObject(nullptr);
    if (site)
        site->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT COleControl::InPlaceDeactivate()
{
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site(m_inPlaceSite.Detach(), false);
    if (const HWND window = GetControlWindow())
        DestroyWindow(window);
    m_frame = nullptr;
    m_document = nullptr;
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT COleControl::GetWindow(HWND* window)
{
    const HRESULT answered = Answer(window, GetControlWindow());
    return FAILED(answered) || *window ? answered : E_FAIL;
}

HRESULT COleControl::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position || !clip)
        return E_POINTER;
    const HWND window = GetControlWindow();
    if (!window)
        return S_OK;
    RECT visible;
    const bool clipped = IntersectRect(&visible, position, clip) && !EqualRect(&visible, position);
    OffsetRect(&visible, -position->left, -position->top);
    SetWindowRgn(window, clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE); // the window takes the region
    PlaceWindow(window, *position);
    return S_OK;
}

HRESULT COleControl::SetExtent(DWORD aspect, SIZEL* extent)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    return extent ? Answer(&m_extent, *extent) : E_POINTER;
}

HRESULT COleControl::GetExtent(DWORD aspect, SIZEL* extent)
{
    return aspect == DVASPECT_CONTENT ? Answer(extent, m_extent) : DV_E_DVASPECT;
}

HRESULT COleControl::Advise(IAdviseSink* sink, DWORD* connection)
{
    const HRESULT created = m_oleSinks ? S_OK : CreateOleAdviseHolder(&m_oleSinks);
    return FAILED(created) ? created : m_oleSinks->Advise(sink, connection);
}

HRESULT COleControl::Unadvise(DWORD connection)
{
    return m_oleSinks ? m_oleSinks->Unadvise(connection) : OLE_E_NOCONNECTION;
}

HRESULT COleControl::EnumAdvise(IEnumSTATDATA** connections)
{
    return m_oleSinks ? m_oleSinks->EnumAdvise(connections) : Answer(connections, nullptr);
}

HRESULT COleControl::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    if (!container || !control)
        return E_POINTER;
    SetClientSite(container->pClientSite);
    SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
    *control = {.cbSize = control->cbSize, .dwMiscStatus = kMiscStatus};
    GetViewStatus(&control->dwViewStatus);

    ComPtr<IConnectionPointContainer> source;
    ComPtr<IConnectionPoint> events;
    static_cast<IOleObject*>(this)->QueryInterface(IID_PPV_ARGS(&source));
    if (container->pUnkEventSink && source && SUCCEEDED(source->FindConnectionPoint(m_class.events, &events)))
        events->Advise(container->pUnkEventSink, &control->dwEventCookie);
    return S_OK;
}

HRESULT COleControl::GetClassInfo(ITypeInfo** info)
{
    return dispatch::GetTypeInfo(m_class.library, m_class.id, 0, info);
}

HRESULT COleControl::GetGUID(DWORD kind, GUID* guid)
{
    const bool known = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID && m_class.events != GUID_NULL;
    const HRESULT answered = Answer(guid, known ? m_class.events : GUID_NULL);
    return FAILED(answered) || known ? answered : E_FAIL;
}

HRESULT COleControl::OnAmbientPropertyChange(DISPID property)
{
    if (property != DISPID_AMBIENT_BACKCOLOR)
        return S_OK;
    ReadAmbientColour();
    if (const HWND window = GetControlWindow())
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    NotifyViewChange();
    return S_OK;
}

void COleControl::ReadAmbientColour()
{
    m_background.reset();
    ComPtr<IDispatch> ambient;
    if (!m_clientSite || FAILED(m_clientSite->QueryInterface(IID_PPV_ARGS(&ambient))))
        return;
    DISPPARAMS none{};
    _variant_t value;
    COLORREF colour = 0;
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_BACKCOLOR, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                  &value, nullptr, nullptr)) &&
        (value.vt == VT_I4 || value.vt == VT_UI4) && SUCCEEDED(OleTranslateColor(value.ulVal, nullptr, &colour)))
        m_background.reset(CreateSolidBrush(colour));
}

void COleControl::ReportFocus(bool hasFocus)
{
    if (const ComPtr<IOleControlSite> site{m_clientSite}; site && m_inPlaceSite)
        site->OnFocus(hasFocus);
}

void COleControl::FocusChild()
{
    const HWND window = GetControlWindow();
    const HWND first = ::GetWindow(window, GW_CHILD);
    if (!first)
        return;
    if ((IsKeyDown(VK_TAB) && IsKeyDown(VK_SHIFT)) || IsKeyDown(VK_UP) || IsKeyDown(VK_LEFT)) {
        HWND last = ::GetWindow(first, GW_HWNDLAST);
        while (last != first && !(WindowStyle(last) & WS_VISIBLE)) // a hidden one would swallow the keys
            last = ::GetWindow(last, GW_HWNDPREV);
        SetFocus(last);
    } else if (IsKeyDown(VK_TAB) || IsKeyDown(VK_DOWN) || IsKeyDown(VK_RIGHT)) {
        SetFocus(first);
    } else {
        if (!IsChild(window, m_rememberedFocus))
            m_rememberedFocus = first;
        SetFocus(m_rememberedFocus);
    }
}

MessageResult COleControl::OnControlMessage(const Message& message)
{
    switch (message.id) {
    case WM_SETFOCUS:
        UIActivate();
        ReportFocus(true);
        if (!::GetWindow(GetControlWindow(), GW_CHILD))
            return kNotHandled;
        FocusChild();
        return 0;
    case WM_KILLFOCUS:
        if (!IsChild(GetControlWindow(), reinterpret_cast<HWND>(message.wParam)))
            ReportFocus(false);
        return kNotHandled;
    case WM_MOUSEACTIVATE:
        if (IsChild(GetControlWindow(), GetFocus()))
            RememberFocus(GetFocus());
        UIActivate();
        return kNotHandled;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        if (!m_background)
            return kNotHandled;
        SetBkMode(reinterpret_cast<HDC>(message.wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(m_background.get());
    default:
        return kNotHandled;
    }
}
