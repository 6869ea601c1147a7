// The base of the views: a scrolling child dialog that owns its parameter controls and their tooltips, may host ActiveX
// controls, and reflects its children's notifications. Thread of the control.
#pragma once

#include "platform/ole/ControlDialog.h"
#include "platform/window/Scroller.h"
#include "ui/framework/controls/IFdtControl.h"
#include "ui/framework/layout/ILayoutManager.h"
#include "ui/framework/texts/ITextResource.h"
#include "ui/framework/views/IApplicationView.h"
#include "ui/framework/views/ToolTipManager.h"

#include <map>

class CApplicationViewBase : public CControlDialog, public IApplicationView, public IApplicationViewLayout
{
public:
    explicit CApplicationViewBase(const DialogTemplate& dialog) : CControlDialog(dialog) {}
    ~CApplicationViewBase() override;

    void SetViewId(int viewId) { m_viewId = viewId; }
    void SetTextResource(const ITextResource* texts) { m_texts = texts; }

    // The first control with an identifier wins; a later one is destroyed.
    void AddControl(std::unique_ptr<IFdtControl> control);

    int GetViewId() const override { return m_viewId; }
    HWND GetHwnd() const override { return Hwnd(); }
    void SetController(IUIController* controller) override { m_controller = controller; }
    bool IsActive() const override { return m_active; }
    void Activate() override;
    void Deactivate() override;
    void SetViewData(const std::wstring& viewData) override;
    std::wstring GetListOfControls() const override;
    void UpdateEnabledStates() override;
    void SetToolTip(HWND window, const std::wstring& text) override { m_toolTips.SetToolTip(window, text); }
    void RemoveToolTip(HWND window) override { m_toolTips.RemoveToolTip(window); }
    void UpdateAlertStatus(int controlId) override;
    int GetAlertStatus() const override { return m_alertStatus; }
    void Update(ENotification, const std::wstring&) override {}

    ILayoutManager* GetLayoutManager() const override { return m_layoutManager.get(); }
    void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) override { m_layoutManager = std::move(manager); }
    void SetScrollSize(SIZE size) override { m_scroller.SetContentSize(size); }

protected:
    // A derived view calls both of these from its own.
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

    IUIController* GetController() const { return m_controller; }
    const ITextResource* GetTextResource() const { return m_texts; }

private:
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    int m_viewId = 0;
    int m_alertStatus = 0;
    bool m_active = false;
    CScroller m_scroller{*this};
    CToolTipManager m_toolTips;
    std::unique_ptr<ILayoutManager> m_layoutManager;
    std::map<uint32_t, std::unique_ptr<IFdtControl>> m_controls;
};
