// The left pane of a control: the navigation tree above a strip of tabs that stand for view modes.
// Thread of the control.
#pragma once

#include "platform/window/Dialog.h"
#include "ui/framework/navigation/NavigationArea.h"

class CNavigationAreaHost : public CDialog
{
public:
    explicit CNavigationAreaHost(IUIController& controller);

    CNavigationArea& GetNavigationArea() { return m_navigationArea; }

    // Returns the index of the tab, or -1. Selecting it pushes a ViewMode element with the mode to the controller.
    int InsertTab(int index, const std::wstring& label, int mode);

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    void Layout();
    void OnTabSelChange();

    IUIController& m_controller;
    CNavigationArea m_navigationArea;
};
