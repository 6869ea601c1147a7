// One page of a user interface, as the controller and the page's own controls see it. Thread of the control.
#pragma once

#include "platform/Windows.h"
#include "ui/framework/IInternalUpdateUI.h"

class IUIController;

class IApplicationView : public IInternalUpdateUI
{
public:
    virtual int GetViewId() const = 0;
    virtual HWND GetHwnd() const = 0;
    virtual void SetController(IUIController* controller) = 0;

    // The controller shows and hides the window itself.
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // Hands each control the ControlData element with its tag. A control without one stays as it is.
    virtual void SetViewData(const std::wstring& viewData) = 0;
    // The ListOfControls document with which the view data is requested.
    virtual std::wstring GetListOfControls() const = 0;
    virtual void UpdateEnabledStates() = 0;

    virtual void SetToolTip(HWND window, const std::wstring& text) = 0;
    virtual void RemoveToolTip(HWND window) = 0;

    // A control calls this when its alert status has changed.
    virtual void UpdateAlertStatus(int controlId) = 0;
    virtual int GetAlertStatus() const = 0;
};
