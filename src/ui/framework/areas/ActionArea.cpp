#include "ui/framework/areas/ActionArea.h"

#include <algorithm>
#include <utility>

namespace {

constexpr DialogTemplate kTemplate{WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT, 249, 28, L"MS Shell Dlg"};

constexpr int kMargin = 10;
constexpr int kDecorationGap = 3;
constexpr SIZE kButton{100, 28};
constexpr int kButtonPitch = kButton.cx + kMargin;

} // namespace

CActionArea::CActionArea(IUIController& controller) : CDialog(kTemplate), m_controller(controller) {}

bool CActionArea::AddAction(int id, const std::wstring& caption, EAlignment alignment)
{
    if (FindActionById(id))
        return false;
    const HWND button = MakeWindow({.className = WC_BUTTONW,
                                    .parent = Hwnd(),
                                    .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                                    .text = caption.c_str()});
    if (!button)
        return false;
    SetFont(button, DefaultGuiFont());
    m_entries.push_back({button, id, alignment});
    Layout();
    return true;
}

bool CActionArea::RemoveAction(int id)
{
    const HWND button = FindActionById(id);
    if (!button)
        return false;
    std::erase_if(m_entries, [id](const ActionEntry& entry) { return entry.id == id; });
    DestroyWindow(button);
    Layout();
    return true;
}

void CActionArea::RemoveAllActions()
{
    for (const ActionEntry& entry : std::exchange(m_entries, {}))
        DestroyWindow(entry.button);
}

void CActionArea::EnableAction(int id, bool enable)
{
    EnableWindow(FindActionById(id), enable);
}

void CActionArea::EnableAllActions(bool enable)
{
    for (const ActionEntry& entry : m_entries)
        EnableWindow(entry.button, enable);
}

bool CActionArea::SetActionCaption(const std::wstring& caption, int id)
{
    return SetText(FindActionById(id), caption);
}

HWND CActionArea::FindActionById(int id) const
{
    const auto entry = std::ranges::find(m_entries, id, &ActionEntry::id);
    return entry != m_entries.end() ? entry->button : nullptr;
}

bool CActionArea::SetLogo(const std::wstring& path)
{
    UniqueBitmap logo = LoadBitmapImage(path.c_str(), LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    const std::optional<SIZE> size = BitmapSize(logo.get());
    if (!size)
        return false;
    const UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
    const COLORREF transparent = [&] {
        const CSelection selection(memory.get(), logo.get());
        return GetPixel(memory.get(), 0, 0);
    }();
    Decorate({.size = FitToHeight(*size, ContentHeight()), .colour = transparent, .logo = std::move(logo)});
    return true;
}

void CActionArea::SetInfoText(const std::wstring& text, const LOGFONTW& font, COLORREF colour)
{
    LOGFONTW fitted = font;
    fitted.lfHeight = ContentHeight();
    Decoration info{.colour = colour, .font = UniqueFont(CreateFontIndirectW(&fitted)), .text = text};
    if (!text.empty()) {
        const CClientDc dc(Hwnd());
        const CSelection selection(dc, info.font.get());
        info.size = {TextExtent(dc, text).cx + kDecorationGap, ContentHeight()};
    }
    Decorate(std::move(info));
}

int CActionArea::ContentHeight() const
{
    return m_height - 2 * kMargin;
}

void CActionArea::Decorate(Decoration decoration)
{
    m_decoration = std::move(decoration);
    Layout();
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CActionArea::Layout()
{
    const RECT client = ClientRect(Hwnd());
    const int y = Height(client) / 2 - kButton.cy / 2;
    const auto rightButtons =
        static_cast<int>(std::ranges::count(m_entries, EAlignment::Right, &ActionEntry::alignment));
    int nextRight = Width(client) - kButtonPitch * rightButtons;
    int nextLeft = kMargin + (m_decoration.size.cx > 0 ? kMargin + m_decoration.size.cx + kDecorationGap : 0);
    for (const ActionEntry& entry : m_entries) {
        int& x = entry.alignment == EAlignment::Right ? nextRight : nextLeft;
        PlaceWindow(entry.button, RectAt(x, y, kButton.cx, kButton.cy));
        x += kButtonPitch;
    }
}

void CActionArea::Paint() const
{
    const CPaintDc dc(Hwnd());
    RECT place = RectAt(kMargin, kMargin, m_decoration.size.cx, m_decoration.size.cy);
    if (const std::optional<SIZE> size = BitmapSize(m_decoration.logo.get())) {
        const UniqueMemoryDc memory(CreateCompatibleDC(dc));
        const CSelection selection(memory.get(), m_decoration.logo.get());
        SetStretchBltMode(dc, HALFTONE);
        GdiTransparentBlt(dc, place.left, place.top, Width(place), Height(place), memory.get(), 0, 0, size->cx,
                          size->cy, m_decoration.colour);
    } else if (m_decoration.font && !m_entries.empty()) {
        const CSelection selection(dc, m_decoration.font.get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, m_decoration.colour);
        DrawTextW(dc, m_decoration.text.c_str(), -1, &place, DT_SINGLELINE | DT_NOPREFIX);
    }
}

// The handler may remove the button or close the whole control, so nothing of this object is used after it.
void CActionArea::OnButtonClicked(HWND button)
{
    if (const auto entry = std::ranges::find(m_entries, button, &ActionEntry::button); entry != m_entries.end()) {
        CActionEvent event({.actionId = entry->id});
        m_controller.HandleEvent(event);
    }
    if (IsWindow(button))
        SetFocus(button);
}

void CActionArea::OnInitDialog()
{
    m_height = Height(ScreenRect(Hwnd()));
}

MessageResult CActionArea::OnMessage(const Message& message)
{
    if (message.IsCommand(BN_CLICKED)) {
        OnButtonClicked(message.Sender());
        return 0;
    }
    switch (message.id) {
    case WM_HELP:
        return ForwardHelpRequest(&m_controller, 0, message);
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        Layout();
        return 0;
    case WM_DESTROY:
        m_entries.clear();
        return kNotHandled;
    default:
        return kNotHandled;
    }
}
