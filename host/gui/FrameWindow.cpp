/*
 * Shows a CFrame to a user: a menu of transfers and DTM functions, a work area for one control at
 * a time, and a status bar with a progress bar inside. Menu commands go to the frame, which
 * dispatches messages while it waits, so the window keeps working and a busy flag greys out what
 * must not start meanwhile. In the other direction, the frame's events, questions and requests for
 * a control come in through callbacks that the constructor sets and the destructor clears. The
 * frame must therefore outlive the window.
 */
#include "host/gui/FrameWindow.h"

#include "base/AutoFlag.h"
#include "base/system/IdGenerator.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"

#include <sstream>

namespace host {
namespace {

constexpr wchar_t kTitle[] = L"T563Z DTM on a simulated module";
constexpr RECT kFirstPlace = RectAt(40, 40, 800, 620);
constexpr int kProgressWidth = 160;

enum Command
{
    kUpload = 100,
    kDownload,
    kExit,
    // Function 3, for example, becomes command 1003, well clear of the fixed commands; OnCommand
    // subtracts the base again.
    kFirstFunction = 1000, // plus the function's identifier
};

constexpr std::pair<std::wstring_view, UINT> kMessageStyles[] = {
    {L"messageExclamation", MB_ICONWARNING},
    {L"messageInformation", MB_ICONINFORMATION},
    {L"messageQuestion", MB_ICONQUESTION},
    {L"messageStop", MB_ICONSTOP},
    {L"buttonsOkCancel", MB_OKCANCEL},
    {L"buttonsYesNo", MB_YESNO},
    {L"buttonsYesNoCancel", MB_YESNOCANCEL},
    {L"buttonsRetryCancel", MB_RETRYCANCEL},
    {L"buttonsAbortRetryIgnore", MB_ABORTRETRYIGNORE},
};

// From IDOK to IDNO.
constexpr const wchar_t* kButtonNames[] = {L"buttonOk",     L"buttonCancel", L"buttonAbort", L"buttonRetry",
                                           L"buttonIgnore", L"buttonYes",    L"buttonNo"};

HMENU MakeMenuBar(HMENU functions)
{
    const HMENU device = CreatePopupMenu();
    AppendMenuW(device, MF_STRING, kUpload, L"&Upload from the module");
    AppendMenuW(device, MF_STRING, kDownload, L"&Download to the module");
    AppendMenuW(device, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(device, MF_STRING, kExit, L"E&xit");
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(device), L"&Device");
    // As a submenu, the function menu belongs to the bar and is destroyed with it.
    // FillFunctionMenu changes its entries but keeps the handle.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(functions), L"&Functions");
    return bar;
}

} // namespace

CFrameWindow::CFrameWindow(CFrame& frame) : m_frame(frame)
{
    Create({RegisterWindowClass({L"FrameWindow"}), nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, kFirstPlace,
            kTitle});
    m_workArea =
        MakeWindow({RegisterWindowClass({.name = L"WorkArea", .backgroundColour = COLOR_APPWORKSPACE}), Hwnd()});
    m_status = MakeWindow({STATUSCLASSNAMEW, Hwnd()});
    m_progress = MakeWindow({PROGRESS_CLASSW, m_status, WS_CHILD});
    SetMenu(Hwnd(), MakeMenuBar(m_functions));
    ShowStatus(L"Choose a function from the menu.");
    Layout();
    ShowWindow(Hwnd(), SW_SHOW);

    // The callbacks come last, so that an event finds the status bar and the progress bar already
    // there.
    frame.Events().listener = [this](const CEventLog::Event& event) { OnEvent(event); };
    frame.Container().askUser = [this](const CXMLNode& message) { return AskUser(message); };
    frame.Container().openControl = [this](const std::wstring& functionCall) {
        ShowControl(functionCall);
        return true;
    };
}

CFrameWindow::~CFrameWindow()
{
    // The callbacks capture this window. They are emptied, and the frame's own openControl is not
    // put back.
    m_frame.Events().listener = nullptr;
    m_frame.Container().askUser = nullptr;
    m_frame.Container().openControl = nullptr;
}

void CFrameWindow::FillFunctionMenu()
{
    // The entries behind a deleted one move up, so position 0 is deleted until the menu is empty
    // and the call fails.
    while (DeleteMenu(m_functions, 0, MF_BYPOSITION)) {
    }
    m_functionsWithControl.clear();
    for (const CXMLNode& function : GetXMLLoader().LoadFromString(m_frame.GetFunctions()).SelectAll(L"//Function")) {
        const int id = std::stoi(function.Attribute(L"functionId"));
        // Only the value "0" disables a function. During a transfer they are all grey, because the
        // frame is still inside a call to the DTM.
        const bool enabled = !m_busy && function.SelectText(L"Status/@enabled") != L"0";
        AppendMenuW(m_functions, enabled ? MF_ENABLED : MF_GRAYED, kFirstFunction + id,
                    function.Attribute(L"label").c_str());
        if (function.Attribute(L"hasGUI") == L"1")
            m_functionsWithControl.insert(id);
    }
}

void CFrameWindow::OnCommand(int command)
{
    const int function = command - kFirstFunction;
    if (command == kUpload)
        Transfer(L"upload", &CFrame::Upload);
    else if (command == kDownload)
        Transfer(L"download", &CFrame::Download);
    else if (command == kExit)
        PostQuitMessage(0);
    else if (m_functionsWithControl.contains(function))
        ShowControl(FunctionCall(function));
    else if (!CallForFlag(m_frame.Dtm(), &IDtm::InvokeFunctionRequest, CreateGuidString(), FunctionCall(function)))
        ShowStatus(L"The DTM refused the function.");
}

void CFrameWindow::Transfer(const std::wstring& name, bool (CFrame::*request)())
{
    const CAutoFlag busy(m_busy); // the frame dispatches messages while it waits
    ShowStatus(L"The " + name + L" is running.");
    const bool succeeded = (m_frame.*request)();
    ShowStatus(L"The " + name + (succeeded ? L" succeeded." : L" failed."));
}

// One at a time: a control gives way to the next.
void CFrameWindow::ShowControl(const std::wstring& functionCall)
{
    // ControlWindow is null when the last control has already closed, and then there is nothing to
    // ask. A control that refuses to close stays, and the new one is not opened.
    if (m_frame.ControlWindow(m_invokeId) && !m_frame.CloseControl(m_invokeId))
        return;
    m_invokeId = m_frame.ShowControl(functionCall, m_workArea);
    SetFocus(m_frame.ControlWindow(m_invokeId));
    ShowStatus(L"");
}

void CFrameWindow::OnEvent(const CEventLog::Event& event)
{
    if (event.name == L"OnProgress") {
        std::wistringstream arguments(event.arguments);
        int percent = 0;
        bool shown = false;
        std::wstring title;
        // The title is the rest of the line, blanks included: "40 1 Reading values" gives 40
        // percent, shown, "Reading values". With 0 as the second value, the text is cleared and
        // the bar hidden.
        std::getline(arguments >> percent >> shown >> std::ws, title);
        ShowStatus(shown ? title : L"", shown ? percent : 0);
    } else if (event.name == L"OnErrorMessage") {
        ShowStatus(L"The DTM reports: " + event.arguments);
    } else if (event.name == L"OnPrint") {
        ShowStatus(L"The DTM has its document ready, but this frame does not print.");
    }
}

std::wstring CFrameWindow::AskUser(const CXMLNode& message) const
{
    UINT style = MB_OK;
    // The icon and the buttons are looked up in one pass and combined: messageQuestion with
    // buttonsYesNo gives MB_ICONQUESTION | MB_YESNO. Unknown names add nothing, which leaves a
    // plain OK box.
    for (const auto& [name, flag] : kMessageStyles) {
        if (name == message.Attribute(L"messageType") || name == message.Attribute(L"messageButtons"))
            style |= flag;
    }
    std::wstring text;
    for (const CXMLNode& line : message.SelectAll(L"TextLine"))
        text += line.Attribute(L"string") + L'\n';
    const std::wstring title = message.Attribute(L"title");
    const int pressed = MessageBoxW(Hwnd(), text.c_str(), title.empty() ? kTitle : title.c_str(), style);
    // IDYES is 6 and IDOK is 1, so Yes picks index 5, "buttonYes". A result outside the table,
    // such as 0 when the box could not be shown, gives the message's default answer.
    return pressed >= IDOK && pressed <= IDNO ? kButtonNames[pressed - IDOK] : message.Attribute(L"messageDefault");
}

void CFrameWindow::ShowStatus(const std::wstring& text, int percent) const
{
    SetText(m_status, text);
    SendMessageW(m_progress, PBM_SETPOS, percent, 0);
    // SW_SHOWNA shows the bar without activating it, so the user's focus stays where it is.
    ShowWindow(m_progress, percent > 0 ? SW_SHOWNA : SW_HIDE);
}

void CFrameWindow::Layout() const
{
    constexpr int kInset = 3;
    // The status bar moves itself to the lower edge on WM_SIZE, so its height is measured only
    // afterwards.
    SendMessageW(m_status, WM_SIZE, 0, 0);
    RECT area = ClientRect(Hwnd());
    const int statusHeight = Height(ScreenRect(m_status));
    // In the status bar's own coordinates: with a width of 800 and a height of 22, the bar starts
    // at 800 - 22 - 160 = 618 and is 16 high, which leaves 22 free at the right.
    PlaceWindow(m_progress,
                RectAt(area.right - statusHeight - kProgressWidth, kInset, kProgressWidth, statusHeight - 2 * kInset));
    area.bottom -= statusHeight;
    PlaceWindow(m_workArea, area);
    // The control's window is a child of the work area, which starts at the same origin as the
    // client area, so one rectangle serves both.
    PlaceWindow(m_frame.ControlWindow(m_invokeId), area);
}

MessageResult CFrameWindow::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_INITMENU:
        // The menu is rebuilt whenever the user opens it, because what the DTM offers and the busy
        // flag may have changed since.
        FillFunctionMenu();
        for (const Command transfer : {kUpload, kDownload})
            EnableMenuItem(GetMenu(Hwnd()), transfer, m_busy ? MF_GRAYED : MF_ENABLED);
        return 0;
    case WM_COMMAND:
        try {
            OnCommand(message.CommandId());
        } catch (const std::exception& error) {
            ShowStatus(CStringUtilities::FromAnsi(error.what()));
        }
        return 0;
    case WM_CLOSE:
        // Only the message loop is told to end. The message counts as handled, so the window
        // itself stays until its owner destroys it.
        PostQuitMessage(0);
        return 0;
    default:
        return kNotHandled;
    }
}

} // namespace host
