// The controller behind IUIController. It owns the views; the areas and the edit model are the shell's.
// Thread of the control.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/window/SplitterWindow.h"
#include "ui/framework/shell/IUIController.h"

#include <functional>
#include <map>

// Only pointers to these two are kept here, so the header does without their definitions.
class CShellWindows;
class IUIEditModel;

// Holds the state that the edit model, the views and the shell share. The shell supplies the
// windows and the edit model through the setters, and Shutdown drops both pointers without
// deleting what they point to.
class CUIController : public IUIController
{
public:
    // `holdOwner` gives a reference to the control. It is held during an event, whose handler may lead the frame to
    // release the control.
    explicit CUIController(std::function<ComPtr<IUnknown>()> holdOwner) : m_holdOwner(std::move(holdOwner)) {}

    void SetWindows(CShellWindows* windows) { m_windows = windows; }
    void SetEditModel(IUIEditModel* model) { m_editModel = model; }
    IUIEditModel* GetEditModel() const { return m_editModel; }
    // Position and ratio are only stored here. Their setters do not move the splitter; whoever
    // places it has to read them.
    int GetSplitterPosition() const { return m_splitterPosition; }
    double GetSplitterRatio() const { return m_splitterRatio; }
    IApplicationView* FindViewByWindow(HWND window) const;

    // Destroys the views, and forgets the areas and the edit model.
    void Shutdown();

    bool HandleEvent(CUIEventBase& event) override;
    // True while HandleEvent is running, also when the handler itself asks.
    bool IsBusy() const override { return m_busy; }
    // Callers keep the result in a local variable for the length of their call; dropping it at
    // once would protect nothing.
    ComPtr<IUnknown> HoldControl() const override { return m_holdOwner(); }
    void OpenOnlineHelp(int viewId, int helpContextId) override;
    void UpdateUI(ENotification kind, const std::wstring& data) override;
    // Chooses whether UpdateUI reaches each view or just the active one.
    void SetUpdateAllViews(bool all) override { m_updateAllViews = all; }
    void ParseLayout(const std::wstring& layout) override;
    HWND GetViewParentWindow() const override;
    // Takes the view over in either case: when the id is taken or the view is null the answer is
    // false, and a refused view is gone.
    bool AddView(int viewId, std::unique_ptr<IApplicationView> view) override;
    void RemoveView(int viewId) override;
    void RemoveAllViews() override;
    // Null for an unknown id. The map keeps ownership, so the pointer ends with RemoveView.
    IApplicationView* GetView(int viewId) const override;
    void ActivateView(int viewId) override;
    // The id outlives its view: RemoveView does not reset it, so GetView may return null for it.
    int GetActiveViewId() const override { return m_activeViewId; }
    void SetViewData(int viewId, const std::wstring& viewData) override;
    void SetViewAlertStatus(int viewId, int status) override;
    IIdentificationArea* GetIdentificationArea() const override;
    IActionArea* GetActionArea() const override;
    IStatusArea* GetStatusArea() const override;
    IToolbarArea* GetToolbarArea() const override;
    INavigationArea* GetNavigationArea() const override;
    CNavigationAreaHost* GetNavigationAreaHost() const override;
    void HideActionArea(bool hide) override;
    void HideToolbar(bool hide) override;
    void HideNavigationArea(bool hide) override;
    bool IsNavigationAreaHidden() const override;
    void SetSplitterRatio(double ratio) override { m_splitterRatio = ratio; }
    void SetSplitterPosition(int pixels) override { m_splitterPosition = pixels; }
    bool IsDtmAccessGranted() const override { return m_dtmAccessGranted; }
    void SetDtmAccessGranted(bool granted) override { m_dtmAccessGranted = granted; }
    bool IsPrivateDialogEnabled() const override { return m_privateDialogEnabled; }
    void SetPrivateDialogEnabled(bool enabled) override { m_privateDialogEnabled = enabled; }
    std::wstring GetUserLevel() const override { return m_userLevel; }
    void SetUserLevel(const std::wstring& level) override;
    bool IsEditingAllowed() const override;
    void UpdateEnabledStates() override;
    std::wstring GetProgId() const override { return m_progId; }
    void SetProgId(const std::wstring& progId) override { m_progId = progId; }
    // Borrowed, and null until SetTextResource has been called.
    const ITextResource* GetTextResource() const override { return m_texts; }
    void SetTextResource(const ITextResource* texts) override { m_texts = texts; }

private:
    void ReadDtmInfo(const std::wstring& data);
    void ForEachView(const std::function<void(IApplicationView&)>& visit) const;
    void RequestLayout() const;

    const std::function<ComPtr<IUnknown>()> m_holdOwner;
    // Not owned. Null before SetWindows and after Shutdown.
    CShellWindows* m_windows = nullptr;
    IUIEditModel* m_editModel = nullptr;
    const ITextResource* m_texts = nullptr;
    // The key is unsigned while the interface takes int. An id of -1 is stored as 4294967295 and
    // found again by the same conversion, but ForEachView visits it after the small ids.
    std::map<uint32_t, std::unique_ptr<IApplicationView>> m_views;
    // Changes only in ActivateView, once the view's window is in the pane.
    int m_activeViewId = kNoView;
    int m_splitterPosition = CSplitterWindow::kMiddle;
    double m_splitterRatio = 0.0;
    std::wstring m_userLevel;
    std::wstring m_progId;
    bool m_dtmAccessGranted = false;
    // Set by SetPrivateDialogEnabled, and also by ReadDtmInfo when a notification carries the
    // attribute.
    bool m_privateDialogEnabled = false;
    bool m_updateAllViews = false;
    bool m_busy = false;
};
