// The window behind IStatusArea. It follows the DTM's state by itself. Thread of the control.
#pragma once

#include "platform/window/Window.h"
#include "ui/framework/IInternalUpdateUI.h"
#include "ui/framework/areas/IStatusArea.h"
#include "ui/framework/texts/ITextResource.h"

// A status bar window with two ways in: Update reads notifications and passes their values on, and
// the IStatusArea setters take typed states from callers. Both write to the same panes, so the
// latest call wins.
class CStatusArea : public CWindow, public IInternalUpdateUI, public IStatusArea
{
public:
    explicit CStatusArea(const ITextResource& texts) : m_texts(texts) {}

    bool Create(HWND parent);
    // Measured from the window on each call, so it needs a successful Create.
    int GetHeight() const { return Height(ScreenRect(Hwnd())); }

    // These take the values of the DTMInfo attributes.
    void SetOnlineStateText(std::wstring_view state);
    void SetDataSetStateText(std::wstring_view state);

    void Update(ENotification kind, const std::wstring& data) override;

    void SetStatusText(const std::wstring& text) override;
    void SetOnlineState(EOnlineState state) override;
    void SetDataSetState(EShownDataSetState state) override;
    void SetDataSource(EDataSource source) override;
    void SetDeviceStatus(EDeviceStatus status) override;
    void SetCommunicating(bool communicating) override;
    void SetModifiedInDevice(bool modified) override;
    void SetDirectMode(bool direct) override;
    void ShowProgress(bool show, int percent) override;

private:
    // `state` is an enumerator or a bool turned into an int, and has a meaning only together with
    // `pane`.
    void ShowState(int pane, int state);

    // Must outlive this object; ShowState fetches its texts here each time.
    const ITextResource& m_texts;
    CWindow m_progressBar;
};
