// The screen that every control has, from top to bottom: identification, toolbar, navigation tree beside the active
// view, action buttons, status bar. Thread of the control.
#pragma once

#include "platform/window/SplitterWindow.h"
#include "ui/framework/SharedIcons.h"
#include "ui/framework/areas/ActionArea.h"
#include "ui/framework/areas/IdentificationArea.h"
#include "ui/framework/areas/StatusArea.h"
#include "ui/framework/areas/ToolbarArea.h"
#include "ui/framework/navigation/KeyboardNavigationManager.h"
#include "ui/framework/navigation/NavigationAreaHost.h"

class CShellWindows
{
public:
    // Creates the windows as children of the control's.
    CShellWindows(HWND control, IUIController& controller, const ITextResource& texts);

    void Layout();

    // Gives back the keyboard hook and the icons when the control's window goes. The objects stay, because one of
    // them may be in the middle of the click that closed the control.
    void ReleaseShared();

    CSplitterWindow splitter;
    CNavigationAreaHost navigation;
    CStatusArea status;
    CToolbarArea toolbar;
    CIdentificationArea identification;
    CActionArea actions;
    CKeyboardNavigationManager keyboard;

private:
    const HWND m_control;
    std::optional<CSharedIcons> m_icons{std::in_place};
};
