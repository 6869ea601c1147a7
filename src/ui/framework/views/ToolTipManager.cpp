#include "ui/framework/views/ToolTipManager.h"

#include "base/text/Format.h"
#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"
#include "ui/framework/GlobalUtilities.h"

namespace {

constexpr LPARAM kShowTimeMs = 32766;
constexpr LPARAM kMaxTipWidth = 300;

bool HasBalloonTips()
{
    constexpr uint32_t kFirstBrowserWithBalloons = 5;
    const std::wstring version =
        CGlobalUtilities::ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Internet Explorer", L"Version");
    const uint32_t major = TryParseNumber<uint32_t>(CStringUtilities::BeforeFirstOf(version, L".")).value_or(0);
    return major >= kFirstBrowserWithBalloons && GetModuleHandleW(L"ieframe.dll");
}

// The host decides which common controls we get. Every version of them accepts this size of the record.
TOOLINFOW ToolOf(HWND window)
{
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    return tool;
}

} // namespace

void CToolTipManager::Create(HWND view)
{
    m_view = view;
    m_toolTip.Create({TOOLTIPS_CLASSW, view, WS_POPUP | (HasBalloonTips() ? TTS_BALLOON : 0)});
    m_toolTip.Send(TTM_SETDELAYTIME, TTDT_AUTOPOP, kShowTimeMs);
    m_toolTip.Send(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    m_toolTip.Send(TTM_ACTIVATE, TRUE);
}

void CToolTipManager::SetToolTip(HWND window, const std::wstring& text)
{
    if (!IsWindow(window))
        return;
    RemoveToolTip(window);
    TOOLINFOW tool = ToolOf(window);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    m_toolTip.Send(TTM_ADDTOOLW, 0, &tool);
}

void CToolTipManager::RemoveToolTip(HWND window)
{
    const TOOLINFOW tool = ToolOf(window);
    if (IsWindow(window))
        m_toolTip.Send(TTM_DELTOOLW, 0, &tool);
}

void CToolTipManager::RegisterToolTip()
{
    if (!m_relay)
        m_relay.emplace([this](MSG& message) { Relay(message); });
}

void CToolTipManager::Relay(MSG& message) const
{
    if (message.message < WM_MOUSEMOVE || message.message > WM_XBUTTONDBLCLK || !IsChild(m_view, message.hwnd))
        return;
    m_toolTip.Send(TTM_RELAYEVENT, 0, &message);
    OutputDebugStringW(Format(L"msg = 0x%08X, wParam = 0x%08X, lParam = 0x%08X icon window = 0x%08X\r\n",
                              message.message, message.wParam, message.lParam, reinterpret_cast<UINT_PTR>(message.hwnd))
                           .c_str());
}
