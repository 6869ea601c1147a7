/*
 * Ties together the window, the DTM binding, the edit model and the controller of one control.
 * Bind registers with the DTM and OnInitDialog creates the windows; whichever comes second calls
 * StartUI, which reads the DTM's state, attaches the edit model and lets it build the views.
 * DropBinding is the common way out for a new Bind, a failed start and Unbind. Notifications go
 * through DeliverUpdate, which can park them in a queue until a posted message replays them.
 */
#include "ui/framework/shell/FdtActiveXImpl.h"

#include "base/errors/Guard.h"
#include "ui/framework/DtmItems.h"
#include "ui/framework/GlobalUtilities.h"

namespace {

constexpr std::wstring_view kFunctionCallSchema = L"x-schema:DTMFunctionCallSchema.xml";

} // namespace

// The controller gets a callback instead of the interface itself, because GetControlUnknown is
// pure virtual here and cannot be called before the derived class is constructed.
CFdtActiveXImpl::CFdtActiveXImpl(const DialogTemplate& dialog, const std::wstring& progId,
                                 std::unique_ptr<IUIEditModel> editModel)
    : CDialog(dialog), m_editModel(std::move(editModel)), m_controller([this] { return GetControlUnknown(); })
{
    m_controller.SetProgId(progId);
    m_controller.SetTextResource(&m_texts);
}

bool CFdtActiveXImpl::Bind(const std::wstring& invokeId, const std::wstring& functionCall, IDtm* dtm)
{
    // A refused call returns before DropBinding, so an existing binding survives it.
    if (!dtm || functionCall.find(kFunctionCallSchema) == std::wstring::npos)
        return false;
    DropBinding();
    m_functionCall = functionCall;
    // The DTM may notify the control before the registration returns, so the binding is stored only afterwards.
    m_binding = CDtmBinding(*dtm, invokeId, m_controller.GetProgId(), GetControlUnknown(), m_texts);
    m_controller.SetDtmAccessGranted(m_binding->IsAccessGranted());
    const bool registered = m_binding->IsRegistered();
    try {
        if (Hwnd())
            StartUI();
    } catch (...) {
        DropBinding();
        m_controller.RemoveAllViews();
        throw;
    }
    return registered;
}

bool CFdtActiveXImpl::Unbind()
{
    // The edit model is asked only while a binding exists, and its refusal leaves everything in
    // place.
    if (m_binding && !m_editModel->CanClose())
        return false;
    DropBinding();
    return true;
}

void CFdtActiveXImpl::DropBinding()
{
    // The member is emptied before any outside call, so a nested call finds no binding and the DTM
    // is unregistered only once.
    const std::optional<CDtmBinding> binding = std::exchange(m_binding, std::nullopt);
    if (!binding)
        return;
    // The controller lets go of the edit model first, so it hands it no more events while it
    // detaches.
    m_controller.SetEditModel(nullptr);
    // Whatever the edit model does, the DTM gets its lock back.
    Guard([this] { m_editModel->Detach(); }, [] {});
    binding->Unregister();
}

void CFdtActiveXImpl::StartUI()
{
    // The copy keeps the DTM and the invoke id valid even if m_binding is reset during the calls
    // below.
    const CDtmBinding binding = *m_binding;
    m_controller.RemoveAllViews();
    Guard([this] { RefreshDtmState(); }, [] {}); // the user interface can do without the state
    m_editModel->Attach(m_controller, m_texts, binding.GetDtm(), binding.GetInvokeId(), m_controller.GetProgId());
    m_editModel->SetFunctionCall(m_functionCall);
    // This comes before CreateUI because some controller calls, such as HideNavigationArea, work
    // only with an edit model attached.
    m_controller.SetEditModel(m_editModel.get());
    m_editModel->CreateUI();

    m_windows->Layout();
    ApplySplitterPosition();
    CNavigationArea& tree = m_windows->navigation.GetNavigationArea();
    tree.SelectFirstEntry();
    // A hidden tree would swallow the keys.
    SetFocus(m_controller.IsNavigationAreaHidden() ? m_windows->splitter.Hwnd() : tree.Hwnd());
}

void CFdtActiveXImpl::ApplySplitterPosition()
{
    // A ratio of 0.25 in a client area 800 pixels wide puts the bar at 200; a ratio of 0 selects
    // the pixel position.
    const double ratio = m_controller.GetSplitterRatio();
    m_windows->splitter.SetPosition(ratio != 0.0 ? static_cast<int>(Width(ClientRect(Hwnd())) * ratio)
                                                 : m_controller.GetSplitterPosition());
}

void CFdtActiveXImpl::RefreshDtmState()
{
    using CGlobalUtilities::GetNodeValue;
    const CXMLNode info = CGlobalUtilities::LoadXMLDocument(m_binding->GetDtmInfo());
    if (!info)
        return;
    m_windows->identification.SetTitle(m_texts.Translate(GetNodeValue(info, L"//@name")));
    const std::wstring state = GetNodeValue(info, L"//@state");
    m_windows->status.SetOnlineStateText(state);
    m_editModel->IsOnline(state);
    m_windows->status.SetDataSetStateText(GetNodeValue(info, L"//@dataSetState"));
    const std::wstring userLevel = GetNodeValue(info, L"//@userLevel");
    m_controller.SetUserLevel(userLevel);
    m_editModel->SetUserLevel(userLevel);
    m_controller.SetPrivateDialogEnabled(GetNodeValue(info, L"//@isPrivateDialogEnabled") == L"1");
}

void CFdtActiveXImpl::DeliverUpdate(ENotification kind, const VARIANT& value)
{
    // Queueing needs a window to post to; without one the notification is delivered at once. The
    // queue holds its own copy of the value, since the caller's VARIANT need not outlive the call.
    if (m_queueUpdatesWhileBusy && m_controller.IsBusy() && Hwnd()) {
        m_busyQueue.push({kind, value});
        PostMessageW(Hwnd(), WM_REPLAY_UPDATE, 0, 0);
    } else {
        m_controller.UpdateUI(kind, VariantText(value));
    }
}

void CFdtActiveXImpl::OnReplayUpdate()
{
    if (m_busyQueue.empty())
        return;
    const CQueuedUpdate update = m_busyQueue.front();
    m_busyQueue.pop();
    if (!m_controller.IsBusy())
        DeliverUpdate(update.kind, update.value);
}

void CFdtActiveXImpl::OnInitDialog()
{
    // The controller must know the windows before StartUI, since the edit model reaches the areas
    // through it.
    m_controller.SetWindows(&m_windows.emplace(Hwnd(), m_controller, m_texts));
    m_windows->Layout();
    if (m_binding)
        StartUI();
}

MessageResult CFdtActiveXImpl::OnMessage(const Message& message)
{
    // Messages can arrive before OnInitDialog has created the areas, and the cases below
    // dereference them.
    if (!m_windows)
        return kNotHandled;
    switch (message.id) {
    case WM_SIZE:
        m_windows->Layout();
        return 0;
    case WM_ERASEBKGND: // the areas cover it all
        return TRUE;
    case WM_REPLAY_UPDATE:
        OnReplayUpdate();
        return 0;
    case WM_DESTROY:
        m_controller.Shutdown();
        m_windows->ReleaseShared();
        // The message is reported as not handled so that the usual processing of the destruction
        // still takes place.
        return kNotHandled;
    }
    if (message.IsNotification(TTN_GETDISPINFOW) && m_windows->toolbar.Hwnd() &&
        m_windows->toolbar.GetToolTipText(message.Record<NMTTDISPINFOW>()))
        return 0;
    return kNotHandled;
}
