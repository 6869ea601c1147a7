#include "platform/window/Dialog.h"

#include "platform/com/Module.h"
#include "platform/window/Gdi.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr WORD kFontPoints = 8;

// The DLGTEMPLATEEX of the dialog without its items, hidden until they exist.
std::vector<WORD> EmptyTemplate(const DialogTemplate& dialog)
{
    const DWORD style = (dialog.style | DS_SETFONT) & ~WS_VISIBLE;
    std::vector<WORD> words;
    const auto append = [&](std::initializer_list<WORD> fields) { words.insert(words.end(), fields); };
    append({1, 0xFFFF, 0, 0}); // version, signature, help context
    append({LOWORD(dialog.exStyle), HIWORD(dialog.exStyle), LOWORD(style), HIWORD(style)});
    append({0, 0, 0, LOWORD(dialog.width), LOWORD(dialog.height)}); // items, position, size
    append({0, 0, 0});                                              // menu, class, title
    append({kFontPoints, FW_NORMAL, MAKEWORD(FALSE, DEFAULT_CHARSET)});
    words.insert(words.end(), dialog.font, dialog.font + wcslen(dialog.font) + 1);
    return words;
}

INT_PTR CALLBACK DefaultDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

SIZE DialogSize(const DialogTemplate& dialog)
{
    constexpr std::wstring_view kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int kPointsPerInch = 72;
    constexpr SIZE kUnitsPerCharacter{4, 8};

    const CClientDc screen(nullptr);
    LOGFONTW description{};
    description.lfHeight = -MulDiv(kFontPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(description.lfFaceName, dialog.font, LF_FACESIZE);
    const UniqueFont font(CreateFontIndirectW(&description));
    const CSelection selection(screen, font.get());

    const SIZE alphabet = TextExtent(screen, kAlphabet);
    const int characterWidth = MulDiv(alphabet.cx, 1, static_cast<int>(kAlphabet.size()));
    return {MulDiv(dialog.width, characterWidth, kUnitsPerCharacter.cx),
            MulDiv(dialog.height, alphabet.cy, kUnitsPerCharacter.cy)};
}

bool CDialog::Create(HWND parent)
{
    if (Hwnd())
        return false;
    const std::vector<WORD> words = EmptyTemplate(m_template);
    const HWND window = CreateDialogIndirectParamW(ModuleInstance(), reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                                   parent, DefaultDialogProcedure, 0);
    if (!Adopt(window)) {
        DestroyWindow(window);
        return false;
    }
    try {
        CreateItems();
        OnInitDialog();
    } catch (...) {
        Destroy();
        return false;
    }
    if (m_template.style & WS_VISIBLE)
        ShowWindow(Hwnd(), SW_SHOWNA);
    return Hwnd() != nullptr;
}

void CDialog::CreateItems()
{
    for (const DialogItem& item : m_template.items) {
        RECT rect = RectAt(item.x, item.y, item.width, item.height);
        MapDialogRect(Hwnd(), &rect);
        // As in a dialog from a resource, a border is a sunken edge.
        const DWORD edge = item.style & WS_BORDER ? WS_EX_CLIENTEDGE : 0;
        if (!CreateItem({item.className, Hwnd(), (item.style & ~WS_BORDER) | WS_CHILD, edge | WS_EX_NOPARENTNOTIFY,
                         rect, item.text, item.id}))
            throw std::runtime_error("A dialog item cannot be created");
    }
}

bool CDialog::CreateItem(const WindowSpec& item)
{
    const HWND window = MakeWindow(item);
    SetFont(window, WindowFont(Hwnd()));
    return window != nullptr;
}
