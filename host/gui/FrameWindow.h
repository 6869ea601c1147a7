// The window of our frame: menus for the transfers and the DTM's functions, the control that is open, and a status bar
// with the DTM's progress. Thread of the frame.
#pragma once

#include "host/frame/Frame.h"

namespace host {

class CFrameWindow : public CWindow
{
public:
    // The frame has its DTM configured, and outlives the window. Closing the window ends the thread's message loop.
    explicit CFrameWindow(CFrame& frame);
    ~CFrameWindow() override;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCommand(int command);
    void OnEvent(const CEventLog::Event& event);
    std::wstring AskUser(const CXMLNode& message) const;

    void FillFunctionMenu();
    void Transfer(const std::wstring& name, bool (CFrame::*request)());
    void ShowControl(const std::wstring& functionCall);
    void ShowStatus(const std::wstring& text, int percent = 0) const;
    void Layout() const;

    CFrame& m_frame;
    const HMENU m_functions = CreatePopupMenu(); // the window's menu takes it over
    std::set<int> m_functionsWithControl;
    HWND m_workArea = nullptr;
    HWND m_status = nullptr;
    HWND m_progress = nullptr;
    std::wstring m_invokeId; // of the control that was opened last
    bool m_busy = false;
};

} // namespace host
