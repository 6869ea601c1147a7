// The hub of one control, as its edit model, areas, views and parameter controls see it. Thread of the control.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/window/Message.h"
#include "ui/framework/areas/IActionArea.h"
#include "ui/framework/areas/IIdentificationArea.h"
#include "ui/framework/areas/IStatusArea.h"
#include "ui/framework/areas/IToolbarArea.h"
#include "ui/framework/events/UIEvents.h"
#include "ui/framework/navigation/INavigationArea.h"
#include "ui/framework/texts/ITextResource.h"
#include "ui/framework/views/IApplicationView.h"

#include <memory>

class CNavigationAreaHost;

class IUIController
{
public:
    static constexpr int kNoView = -1;

    virtual ~IUIController() = default;

    // Hands the event to the edit model and returns whether a handler took it. The controller is busy meanwhile.
    virtual bool HandleEvent(CUIEventBase& event) = 0;
    virtual bool IsBusy() const = 0;
    // A reference to the control, for whoever calls the edit model directly: the frame may release it meanwhile.
    [[nodiscard]] virtual ComPtr<IUnknown> HoldControl() const = 0;
    virtual void OpenOnlineHelp(int viewId, int helpContextId) = 0;

    // Hands a notification to the edit model, the status area and the active view, or else to all views.
    virtual void UpdateUI(ENotification kind, const std::wstring& data) = 0;
    virtual void SetUpdateAllViews(bool all) = 0;

    // Builds the navigation entries and views of a UILayoutDescription.
    virtual void ParseLayout(const std::wstring& layout) = 0;

    // A view's window is a child of this one.
    virtual HWND GetViewParentWindow() const = 0;
    // False, and the view is destroyed, when the identifier is taken.
    virtual bool AddView(int viewId, std::unique_ptr<IApplicationView> view) = 0;
    virtual void RemoveView(int viewId) = 0;
    virtual void RemoveAllViews() = 0;
    virtual IApplicationView* GetView(int viewId) const = 0;
    // Asks the edit model for a view that does not exist yet.
    virtual void ActivateView(int viewId) = 0;
    virtual int GetActiveViewId() const = 0;
    virtual void SetViewData(int viewId, const std::wstring& viewData) = 0;
    virtual void SetViewAlertStatus(int viewId, int status) = 0;

    // Null while the control has no window. It has one from IUIEditModel::CreateUI on.
    virtual IIdentificationArea* GetIdentificationArea() const = 0;
    virtual IActionArea* GetActionArea() const = 0;
    virtual IStatusArea* GetStatusArea() const = 0;
    virtual IToolbarArea* GetToolbarArea() const = 0;
    virtual INavigationArea* GetNavigationArea() const = 0;
    virtual CNavigationAreaHost* GetNavigationAreaHost() const = 0;

    virtual void HideActionArea(bool hide) = 0;
    virtual void HideToolbar(bool hide) = 0;
    // Only while an edit model is attached.
    virtual void HideNavigationArea(bool hide) = 0;
    virtual bool IsNavigationAreaHidden() const = 0;

    // Where the splitter bar starts: at a share of the control's width unless that is 0, else in pixels.
    virtual void SetSplitterRatio(double ratio) = 0;
    virtual void SetSplitterPosition(int pixels) = 0;

    // Whether the DTM granted the lock on its data set.
    virtual bool IsDtmAccessGranted() const = 0;
    virtual void SetDtmAccessGranted(bool granted) = 0;
    virtual bool IsPrivateDialogEnabled() const = 0;
    virtual void SetPrivateDialogEnabled(bool enabled) = 0;
    virtual std::wstring GetUserLevel() const = 0;
    virtual void SetUserLevel(const std::wstring& level) = 0;
    virtual bool IsEditingAllowed() const = 0;
    virtual void UpdateEnabledStates() = 0;

    virtual std::wstring GetProgId() const = 0;
    virtual void SetProgId(const std::wstring& progId) = 0;
    virtual const ITextResource* GetTextResource() const = 0;
    virtual void SetTextResource(const ITextResource* texts) = 0;
};

// The handler of WM_HELP in a view or, with view identifier 0, in an area. The controller may be null.
MessageResult ForwardHelpRequest(IUIController* controller, int viewId, const Message& message);
