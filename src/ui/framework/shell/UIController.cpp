/*
 * Passes events, notifications and view changes between the edit model, the views and the windows
 * of the shell. Events go to the edit model; a notification reaches the edit model first, then the
 * status area, then the views. Views are kept by id, and activating an id without a view first
 * asks the edit model to supply one. The edit model and the windows are borrowed pointers that may
 * be null, so calls before the shell has set them, or after Shutdown, find nothing to act on.
 */
#include "ui/framework/shell/UIController.h"

#include "base/AutoFlag.h"
#include "base/errors/Guard.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/layout/LayoutDescriptionParser.h"
#include "ui/framework/shell/IUIEditModel.h"
#include "ui/framework/shell/ShellWindows.h"

#include <ranges>

MessageResult ForwardHelpRequest(IUIController* controller, int viewId, const Message& message)
{
    // Not every system lets a child inherit the help context of its parents.
    const HELPINFO& request = message.Record<HELPINFO>();
    // The search starts at the item's own window and climbs to the first context that is not zero.
    // It stops at a window without WS_CHILD, whose own context is not read; if none was found,
    // zero is passed on.
    DWORD context = static_cast<DWORD>(request.dwContextId);
    auto window = static_cast<HWND>(request.hItemHandle);
    for (; context == 0 && (WindowStyle(window) & WS_CHILD); window = GetParent(window))
        context = GetWindowContextHelpId(window);
    if (controller)
        controller->OpenOnlineHelp(viewId, static_cast<int>(context));
    return TRUE;
}

bool CUIController::HandleEvent(CUIEventBase& event)
{
    // Declared before the flag, so it is released after the flag's destructor has run. In the
    // other order, the last release could destroy this object while m_busy is still to be written.
    const ComPtr<IUnknown> control = HoldControl();
    const CAutoFlag busy(m_busy);
    return m_editModel && m_editModel->HandleEvent(event);
}

void CUIController::OpenOnlineHelp(int viewId, int helpContextId)
{
    if (m_editModel)
        m_editModel->OpenOnlineHelp(viewId, helpContextId);
}

void CUIController::UpdateUI(ENotification kind, const std::wstring& data)
{
    const ComPtr<IUnknown> control = HoldControl();
    // Read before the others are told, so that the edit model and the views already find the new
    // user level in their Update.
    if (kind == ENotification::DtmInfo)
        ReadDtmInfo(data);
    if (m_editModel)
        m_editModel->Update(kind, data);
    if (m_windows)
        m_windows->status.Update(kind, data);
    // Unless updates for all views are switched on, only the active view hears of it.
    if (m_updateAllViews)
        ForEachView([&](IApplicationView& view) { view.Update(kind, data); });
    else if (IApplicationView* view = GetView(m_activeViewId))
        view->Update(kind, data);
}

void CUIController::ReadDtmInfo(const std::wstring& data)
{
    // An attribute that is missing or empty leaves the earlier setting alone. Only "1" enables the
    // private dialog; "true" would disable it.
    const CXMLNode info = CGlobalUtilities::LoadXMLDocument(data);
    if (const std::wstring flag = CGlobalUtilities::GetNodeValue(info, L"//@isPrivateDialogEnabled"); !flag.empty())
        m_privateDialogEnabled = flag == L"1";
    if (const std::wstring level = CGlobalUtilities::GetNodeValue(info, L"//@userLevel"); !level.empty())
        SetUserLevel(level);
}

void CUIController::ParseLayout(const std::wstring& layout)
{
    if (INavigationArea* navigationArea = GetNavigationArea())
        CLayoutDescriptionParser(*this, *navigationArea).Parse(layout);
}

HWND CUIController::GetViewParentWindow() const
{
    return m_windows ? m_windows->splitter.Hwnd() : nullptr;
}

bool CUIController::AddView(int viewId, std::unique_ptr<IApplicationView> view)
{
    // An id already in use keeps its view: the result is false, and the refused view is destroyed
    // with the parameter.
    return view && m_views.try_emplace(viewId, std::move(view)).second;
}

void CUIController::RemoveView(int viewId)
{
    // Out of the map first: the window's last messages may come back here.
    if (const auto entry = m_views.extract(viewId); entry && entry.mapped()->GetHwnd())
        DestroyWindow(entry.mapped()->GetHwnd());
}

void CUIController::RemoveAllViews()
{
    // Starts again at the beginning each time, because destroying a window may change the map and
    // invalidate an iterator.
    while (!m_views.empty())
        RemoveView(m_views.begin()->first);
}

IApplicationView* CUIController::GetView(int viewId) const
{
    const auto found = m_views.find(viewId);
    return found != m_views.end() ? found->second.get() : nullptr;
}

IApplicationView* CUIController::FindViewByWindow(HWND window) const
{
    for (const auto& view : std::views::values(m_views)) {
        // A view without a window has a null handle, which must not match an empty pane.
        if (window && view->GetHwnd() == window)
            return view.get();
    }
    return nullptr;
}

// A visit may add and remove views.
void CUIController::ForEachView(const std::function<void(IApplicationView&)>& visit) const
{
    // The next view is looked up by id after the visit, so a removed entry does no harm to the
    // loop. With views 1, 3 and 5, if the visit to 1 removes 3, the next is 5; a view added as 2
    // would be visited, one added as 0 would not.
    for (auto entry = m_views.begin(); entry != m_views.end();) {
        const uint32_t viewId = entry->first;
        visit(*entry->second);
        entry = m_views.upper_bound(viewId);
    }
}

void CUIController::ActivateView(int viewId)
{
    const ComPtr<IUnknown> control = HoldControl();
    // The edit model is expected to answer the request with AddView, hence the second lookup
    // below. The model is called directly, so this request does not set m_busy.
    if (m_windows && m_editModel && !GetView(viewId)) {
        CViewRequestEvent request({viewId});
        m_editModel->HandleEvent(request);
    }
    IApplicationView* view = GetView(viewId);
    if (!view || !m_windows)
        return;

    const HWND window = view->GetHwnd();
    // The pane tells which view is showing. Activating the same view again deactivates and
    // reactivates it, but does not hide it.
    if (IApplicationView* previous = FindViewByWindow(m_windows->splitter.GetPane(EPane::Right))) {
        previous->Deactivate();
        if (previous != view)
            ShowWindow(previous->GetHwnd(), SW_HIDE);
    }
    // Also covers a view that has no window. The active id then stays as it was.
    if (!IsWindow(window))
        return;
    m_windows->splitter.SetPane(EPane::Right, window);
    ShowWindow(window, SW_SHOW);
    m_windows->keyboard.RegisterWindow(CKeyboardNavigationManager::kViewSlot, window);
    view->Activate();
    // Set before the event, so that its handler already gets the new id from GetActiveViewId.
    m_activeViewId = viewId;
    CViewActivatedEvent activated({viewId});
    HandleEvent(activated);
}

void CUIController::SetViewData(int viewId, const std::wstring& viewData)
{
    if (IApplicationView* view = GetView(viewId))
        view->SetViewData(viewData);
}

void CUIController::SetViewAlertStatus(int viewId, int status)
{
    if (INavigationArea* navigationArea = GetNavigationArea())
        navigationArea->OnViewAlertStatusChanged(viewId, status);
    if (m_editModel)
        m_editModel->OnViewAlertStatusChanged(viewId);
}

IIdentificationArea* CUIController::GetIdentificationArea() const
{
    return m_windows ? &m_windows->identification : nullptr;
}

IActionArea* CUIController::GetActionArea() const
{
    return m_windows ? &m_windows->actions : nullptr;
}

IStatusArea* CUIController::GetStatusArea() const
{
    return m_windows ? &m_windows->status : nullptr;
}

IToolbarArea* CUIController::GetToolbarArea() const
{
    return m_windows ? &m_windows->toolbar : nullptr;
}

INavigationArea* CUIController::GetNavigationArea() const
{
    return m_windows ? &m_windows->navigation.GetNavigationArea() : nullptr;
}

CNavigationAreaHost* CUIController::GetNavigationAreaHost() const
{
    return m_windows ? &m_windows->navigation : nullptr;
}

void CUIController::HideActionArea(bool hide)
{
    if (!m_windows)
        return;
    ShowWindow(m_windows->actions.Hwnd(), hide ? SW_HIDE : SW_SHOW);
    m_windows->actions.SetVisible(!hide);
    RequestLayout();
}

void CUIController::HideToolbar(bool hide)
{
    if (!m_windows)
        return;
    m_windows->toolbar.SetVisible(!hide);
    RequestLayout();
}

void CUIController::RequestLayout() const
{
    // Posted, so the layout waits until the current call has returned to the message loop. The
    // zero size is no loss, since CShellWindows::Layout reads the client rectangle itself. Without
    // windows the handle is null and nothing is posted.
    if (const HWND control = GetParent(GetViewParentWindow()))
        PostMessageW(control, WM_SIZE, 0, 0);
}

void CUIController::HideNavigationArea(bool hide)
{
    // The navigation area is hidden by letting the splitter show its right pane alone;
    // IsNavigationAreaHidden reads the same state back.
    if (m_windows && m_editModel)
        m_windows->splitter.SetSinglePane(hide ? std::optional(EPane::Right) : std::nullopt);
}

bool CUIController::IsNavigationAreaHidden() const
{
    return m_windows && m_windows->splitter.GetSinglePane() == EPane::Right;
}

void CUIController::SetUserLevel(const std::wstring& level)
{
    // The new level is stored before the comparison, so views that refresh here already read it.
    // An unchanged level causes no refresh.
    if (std::exchange(m_userLevel, level) != level)
        UpdateEnabledStates();
}

bool CUIController::IsEditingAllowed() const
{
    // Without an edit model nothing forbids editing.
    return !m_editModel || m_editModel->IsEditingAllowed();
}

void CUIController::UpdateEnabledStates()
{
    ForEachView([](IApplicationView& view) { view.UpdateEnabledStates(); });
}

void CUIController::Shutdown()
{
    // The edit model goes first, so that it hears nothing of views that are on their way out.
    m_editModel = nullptr;
    // The views are deactivated while their windows still exist; only then are they removed.
    ForEachView([](IApplicationView& view) {
        Guard([&] { view.Deactivate(); }, [] {}); // one view's failure must not keep the others alive
    });
    RemoveAllViews();
    // Cleared last, because the views may still ask for the areas while they close. From here on
    // the area getters return null.
    m_windows = nullptr;
}
