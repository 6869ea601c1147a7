// A view that shows several views as the pages of a tab strip. To the controller it is one view: data and updates go
// to the page on show, and each change of page is reported as that page's activation. Thread of the control.
#pragma once

#include "platform/window/Dialog.h"
#include "ui/framework/texts/ITextResource.h"
#include "ui/framework/views/TabbedControl.h"

class CTabbedApplicationViewBase : public CDialog, public IApplicationView, private ITabChangedHandler
{
public:
    CTabbedApplicationViewBase() : CDialog(kTemplate) {}

    void SetViewId(int viewId) { m_viewId = viewId; }
    void SetTextResource(const ITextResource* texts) { m_texts = texts; }
    IUIController* GetController() const { return m_controller; }

    // The window of a page is a child of this view's. CTabbedControl tells the results.
    int AddPage(const std::wstring& label, std::unique_ptr<IApplicationView> page);
    std::unique_ptr<IApplicationView> SetPage(int index, std::unique_ptr<IApplicationView> page);
    IApplicationView* GetActivePage() const { return m_tabs.GetActivePage(); }
    int GetActivePageIndex() const { return m_tabs.GetActivePageIndex(); }

    int GetViewId() const override { return m_viewId; }
    HWND GetHwnd() const override { return Hwnd(); }
    void SetController(IUIController* controller) override { m_controller = controller; }
    bool IsActive() const override { return m_active; }
    void Activate() override;
    void Deactivate() override;
    void SetViewData(const std::wstring& viewData) override;
    void Update(ENotification kind, const std::wstring& data) override;
    std::wstring GetListOfControls() const override;
    // Of all pages.
    void UpdateEnabledStates() override;

    // Each page has its own tooltips and alert status.
    void SetToolTip(HWND, const std::wstring&) override {}
    void RemoveToolTip(HWND) override {}
    void UpdateAlertStatus(int) override {}
    int GetAlertStatus() const override { return 0; }

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

    const ITextResource* GetTextResource() const { return m_texts; }

private:
    static constexpr DialogTemplate kTemplate{WS_CHILD, WS_EX_CONTROLPARENT, 230, 131, L"MS Shell Dlg"};

    void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) override;

    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    int m_viewId = 0;
    bool m_active = false;
    CTabbedControl m_tabs{this};
};
