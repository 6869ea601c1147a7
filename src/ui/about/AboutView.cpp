#include "ui/about/AboutView.h"

#include "ui/about/DocHostUIHandlerImpl.h"
#include "ui/about/NavigationRules.h"
#include "ui/framework/DtmItems.h"
#include "ui/framework/shell/EditModelBase.h"

#include <exdispid.h>

namespace {

constexpr DialogItem kItems[] = {
    {CAboutView::kBrowser, L"{8856F961-340A-11D0-A96B-00C04FD705A2}", L"", WS_VISIBLE | WS_TABSTOP, 7, 7, 390, 240},
    {CAboutView::kCloseButton, WC_BUTTONW, L"Close", WS_VISIBLE | WS_TABSTOP, 331, 257, 65, 17},
};
constexpr DialogTemplate kTemplate{
    WS_CHILD | WS_CLIPSIBLINGS | DS_SHELLFONT, WS_EX_CONTROLPARENT, 405, 290, L"MS Shell Dlg", kItems};

constexpr wchar_t kPageItem[] = L"ABOUT_VIEW_URL";

} // namespace

CAboutView::CAboutView(ComPtr<IDTMBaseServices> services, std::wstring invokeId)
    : CApplicationViewBase(kTemplate), m_services(std::move(services)), m_invokeId(std::move(invokeId))
{}

void CAboutView::Update(ENotification kind, const std::wstring& data)
{
    if (IsLanguageChange(kind, data))
        LabelCloseButton();
}

void CAboutView::LabelCloseButton()
{
    SetText(Item(kCloseButton), GetTextResource()->GetText(L"BUTTON_LABEL_CLOSE"));
}

void CAboutView::OnInitDialog()
{
    CApplicationViewBase::OnInitDialog();
    m_browser = GetControl(kBrowser);
    const auto onEvent = [this](DISPID event, const CEventArguments& arguments) {
        if (event == DISPID_BEFORENAVIGATE2)
            OnBeforeNavigate2(arguments);
        else if (event == DISPID_DOCUMENTCOMPLETE)
            OnDocumentComplete();
    };
    ConnectEvents(kBrowser, onEvent, __uuidof(DWebBrowserEvents2));

    if (const std::wstring page = GetDtmItem(m_services, kPageItem); m_browser && !page.empty()) {
        _variant_t address = ToVariant(page);
        m_browser->Navigate2(&address, nullptr, nullptr, nullptr, nullptr);
    }
}

void CAboutView::OnBeforeNavigate2(const CEventArguments& arguments)
{
    constexpr UINT kAddress = 1;
    constexpr UINT kCancel = 6;

    // Refused until it is known to be our page, so that an error on the way lets nothing through.
    const VARIANT& cancel = arguments.At(kCancel);
    if (cancel.vt != (VT_BYREF | VT_BOOL))
        return;
    const VARIANT_BOOL asReceived = std::exchange(*cancel.pboolVal, VARIANT_TRUE);
    const std::wstring address = VariantText(arguments.Value(kAddress));
    if (IsSamePage(address, GetDtmItem(m_services, kPageItem))) {
        *cancel.pboolVal = asReceived;
        return;
    }

    // A copy, because messages are dispatched while another browser starts, and one may close this view.
    const ComPtr<IWebBrowser2> browser = m_browser;
    if (GetController() && GetController()->IsPrivateDialogEnabled() && MayOpenOutside(address)) {
        _variant_t target = ToVariant(address);
        _variant_t flags(static_cast<int>(navOpenInNewWindow));
        _variant_t frame = ToVariant(L"_BLANK");
        browser->Navigate2(&target, &flags, &frame, nullptr, nullptr);
    }
    browser->Stop();
}

void CAboutView::OnDocumentComplete()
{
    ComPtr<IDispatch> document;
    if (FAILED(m_browser->get_Document(&document)) || !document)
        return;
    m_hostUIHandler = static_cast<IDocHostUIHandler*>(MakeComObject<CDocHostUIHandlerImpl>().get());
    if (const ComPtr<ICustomDoc> customisable{document})
        customisable->SetUIHandler(m_hostUIHandler);
}

void CAboutView::Layout()
{
    constexpr int kBandHeight = 50;
    constexpr int kNarrowest = 160;
    constexpr RECT kButtonFromCorner = RectAt(-110, -40, 100, 28);

    const RECT client = ClientRect(Hwnd());
    PlaceWindow(Item(kBrowser), {0, 0, client.right, client.bottom - kBandHeight});
    if (Width(client) < kNarrowest)
        return;
    RECT button = kButtonFromCorner;
    OffsetRect(&button, client.right, client.bottom);
    PlaceWindow(Item(kCloseButton), button);
}

MessageResult CAboutView::OnMessage(const Message& message)
{
    if (message.id == WM_SIZE) {
        Layout();
        return 0;
    }
    if (message.IsCommand(BN_CLICKED)) {
        // A copy, because the frame may close the control, and so delete this view, before the call returns.
        if (const ComPtr<IDTMBaseServices> services = m_services; services && message.CommandId() == kCloseButton)
            services->CloseRequest(ToBstr(m_invokeId));
        return 0;
    }
    return CApplicationViewBase::OnMessage(message);
}
