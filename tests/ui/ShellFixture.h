// A control made of the framework and an edit model that records what it is told, in a real window, on a fake DTM.
#pragma once

#include "host/frame/Frame.h"
#include "tests/support/Desktop.h"
#include "tests/ui/FakeDtmObject.h"
#include "ui/framework/shell/EditModelBase.h"
#include "ui/framework/shell/UICtrl.h"

#include <gtest/gtest.h>

using host::Texts;

class CRecordingEditModel : public CEditModelBase
{
public:
    using CEditModelBase::GetFunctionId;
    using CEditModelBase::WasOnline;

    Texts log;
    bool closable = true;
    std::function<void()> onCreateUI = [] {};
    std::function<void(CUIEventBase&)> onEvent = [](CUIEventBase&) {};

    void CreateUI() override
    {
        Record(L"CreateUI");
        onCreateUI();
    }
    bool HandleEvent(CUIEventBase& event) override
    {
        // The base class goes first, so onEvent sees the event as the base left it. What onEvent
        // then changes in the event, such as a semantic error, is still there when the sender gets
        // it back. The returned flag is the base's alone.
        const bool handled = CEditModelBase::HandleEvent(event);
        onEvent(event);
        return handled;
    }
    bool CanClose() override { return closable; }
    void Update(ENotification kind, const std::wstring& data) override { Record(L"Update %d %s", kind, data); }
    void OpenOnlineHelp(int viewId, int context) override { Record(L"Help %d %d", viewId, context); }
    void OnViewAlertStatusChanged(int viewId) override { Record(L"Alert %d", viewId); }
    bool OnAction(CActionEvent& event) override { return Record(L"Action %d %d", event.actionId, event.checkState); }
    bool OnViewActivated(CViewActivatedEvent& event) override { return Record(L"Activated %d", event.viewId); }
    bool OnViewRequest(CViewRequestEvent& event) override { return Record(L"Request %d", event.viewId); }

private:
    // Returns true every time, so that the bool overrides can log and answer in one expression.
    bool Record(std::wstring_view format, const auto&... arguments)
    {
        log.push_back(Format(format, arguments...));
        return true;
    }
};

class ShellFixture : public testing::Test
{
protected:
    // The identifiers are null because the fixture makes the control directly with MakeComObject
    // and does not look it up in the registry.
    static inline const UIControlClass kControl{
        L"Test",   L"",       L"",     GUID_NULL,
        GUID_NULL, GUID_NULL, nullptr, {WS_CHILD, WS_EX_CONTROLPARENT, 400, 250, L"Tahoma"}};

    ShellFixture()
    {
        // The control takes over the recorder, so the plain pointer must be fetched before the
        // move. It is borrowed and holds only as long as the control keeps its edit model.
        auto recorder = std::make_unique<CRecordingEditModel>();
        model = recorder.get();
        control = MakeComObject<CUICtrl>(kControl, std::move(recorder));
        container.Create(top.Hwnd(), ClientRect(top.Hwnd()));
    }

    // The cast picks one of the interfaces that lead to IUnknown; a direct conversion would be
    // ambiguous when several of them do.
    void Embed() { container.Embed(static_cast<IOleObject*>(control.get())); }
    bool Init(IDtm* target, const std::wstring& functionCall = host::FunctionCall(10))
    {
        return host::CallForFlag(Unknown(), &IDtmActiveXControl::Init, L"id", functionCall, target);
    }
    bool PrepareToRelease() { return host::CallForFlag(Unknown(), &IDtmActiveXControl::PrepareToRelease); }
    HRESULT Push(LONG kind, std::wstring_view data) { return control->UpdateUI(kind, ToVariant(data)); }

    // Starts the user interface with a layout description, and forgets what that logged.
    void Start(const std::wstring& layout = {})
    {
        // Must be set before Embed and Init, since the framework calls CreateUI on its own while
        // starting. The layout is captured by copy because the function stays in the model after
        // Start has returned.
        model->onCreateUI = [this, layout] { Controller().ParseLayout(layout); };
        Embed();
        // A failure here leaves only Start, not the calling test, and then the messages are not
        // pumped and the log is not cleared.
        ASSERT_TRUE(Init(dtm.get()));
        PumpMessages();
        model->log.clear();
    }

    // Empties the log as it reads it, so a second call returns just what was recorded since the
    // first.
    Texts TakeLog() { return std::exchange(model->log, {}); }
    CUIController& Controller() { return control->GetController(); }
    IUnknown* Unknown() { return static_cast<IOleObject*>(control.get()); }

    // Members are destroyed in reverse order: the container goes first, then the control and the
    // DTM, and the top window that holds them last. Keep this order when adding members.
    CTopWindow top;
    std::shared_ptr<CFakeDtmObject> dtm = MakeComObject<CFakeDtmObject>();
    CRecordingEditModel* model = nullptr;
    std::shared_ptr<CUICtrl> control;
    CControlHost container;
};
