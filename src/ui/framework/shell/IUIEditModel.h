// What makes one user interface differ from another: it builds the screen, and receives the DTM's notifications and
// the user's events. The shell and the controller call it, on the thread of the control.
#pragma once

#include "platform/com/ComPtr.h"
#include "ui/framework/shell/IUIController.h"

class IUIEditModel : public IInternalUpdateUI
{
public:
    // These two bring the DTM's state at the start, before Attach.
    virtual void IsOnline(std::wstring_view dtmState) = 0;
    virtual void SetUserLevel(const std::wstring& level) = 0;

    // These three follow, in this order. A container that destroys the control's window and has it made anew causes
    // them again; the views of the earlier window are gone by then.
    virtual void Attach(IUIController& controller, const ITextResource& texts, const ComPtr<IUnknown>& dtm,
                        const std::wstring& invokeId, const std::wstring& progId) = 0;
    virtual void SetFunctionCall(const std::wstring& functionCall) = 0;
    virtual void CreateUI() = 0;

    virtual bool HandleEvent(CUIEventBase& event) = 0;
    virtual void OpenOnlineHelp(int viewId, int helpContextId) = 0;
    virtual void OnViewAlertStatusChanged(int viewId) = 0;
    virtual bool IsEditingAllowed() const = 0;

    // False refuses the frame's PrepareToRelease. Both may come when the views are gone already, or never were.
    virtual bool CanClose() = 0;
    virtual void Detach() = 0;
};
