#include "ui/filebrowser/FileNameEdit.h"

#include "platform/window/EditCommands.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kForbidden = L"\\/:*?\"<>|";

bool IsForbidden(wchar_t character)
{
    return kForbidden.find(character) != kForbidden.npos;
}

// Nothing when the clipboard holds no text or is in use; empty when the text cannot be read.
std::optional<std::wstring> ReadClipboardText(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(owner))
        return std::nullopt;
    struct Closer
    {
        ~Closer() { CloseClipboard(); }
    } closer;

    std::wstring text;
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (const auto* characters = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
        text.assign(characters, wcsnlen(characters, GlobalSize(data) / sizeof(wchar_t)));
        GlobalUnlock(data);
    }
    return text;
}

} // namespace

bool CFileNameEdit::IsFileNameValid(std::wstring_view text)
{
    return std::ranges::none_of(text, IsForbidden);
}

std::wstring CFileNameEdit::MakeFileNameValid(std::wstring text)
{
    std::ranges::replace_if(text, IsForbidden, L'_');
    return text;
}

MessageResult CFileNameEdit::Filter(std::wstring_view input)
{
    if (IsFileNameValid(input))
        return kNotHandled;
    const std::wstring text = m_texts ? m_texts->GetText(L"TOOLTIP_FORBIDDEN_CHAR") : L"";
    const EDITBALLOONTIP balloon{sizeof balloon, L"", m_texts ? text.c_str() : nullptr, TTI_NONE};
    Send(EM_SHOWBALLOONTIP, 0, &balloon);
    return 0;
}

MessageResult CFileNameEdit::OnPaste()
{
    const std::optional<std::wstring> text = ReadClipboardText(Hwnd());
    return text ? Filter(*text) : 0;
}

MessageResult CFileNameEdit::OnMessage(const Message& message)
{
    if (message.id == WM_CHAR)
        return Filter(std::wstring(1, static_cast<wchar_t>(message.wParam)));
    if (message.id == WM_PASTE)
        return OnPaste();
    if (const MessageResult result = HandleEditCommand(Hwnd(), message))
        return result;
    return DefaultReflection(Hwnd(), message);
}
