// The control shell: the window of a control, bound to one DTM and one edit model. The user interface starts as soon
// as there is both a window and a DTM, in whichever order the frame supplies them. Thread of the control.
#pragma once

#include "ui/framework/shell/DtmBinding.h"
#include "ui/framework/shell/IUIEditModel.h"
#include "ui/framework/shell/ShellWindows.h"
#include "ui/framework/shell/UIController.h"

#include <queue>

class CFdtActiveXImpl : public CDialog
{
public:
    static constexpr UINT WM_REPLAY_UPDATE = WM_APP + 0x101F;

    CUIController& GetController() { return m_controller; }

    // Holds back a notification that arrives while an event is being handled, until the message loop runs again.
    void SetQueueUpdatesWhileBusy(bool queue) { m_queueUpdatesWhileBusy = queue; }

protected:
    CFdtActiveXImpl(const DialogTemplate& dialog, const std::wstring& progId, std::unique_ptr<IUIEditModel> editModel);

    // The bodies of IDtmActiveXControl and IUpdateUI. They throw; a Bind that does has left no trace in the DTM.
    bool Bind(const std::wstring& invokeId, const std::wstring& functionCall, IDtm* dtm);
    bool Unbind();
    void DeliverUpdate(ENotification kind, const VARIANT& value);

    // Reads the DTM's state into the areas, the controller and the edit model, before the edit model builds anything.
    virtual void RefreshDtmState();
    virtual ComPtr<IUnknown> GetControlUnknown() = 0;

    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    struct CQueuedUpdate
    {
        ENotification kind;
        _variant_t value;
    };

    void StartUI();
    void ApplySplitterPosition();
    void DropBinding();
    void OnReplayUpdate();

    CTextProvider m_texts;
    std::unique_ptr<IUIEditModel> m_editModel;
    std::optional<CShellWindows> m_windows;
    CUIController m_controller;
    std::optional<CDtmBinding> m_binding;
    std::wstring m_functionCall;
    std::queue<CQueuedUpdate> m_busyQueue;
    bool m_queueUpdatesWhileBusy = false;
};
