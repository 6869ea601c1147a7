// A parameter control as its view and the control factory see it. Called on the thread of the control.
#pragma once

#include "base/xml/XmlNode.h"

#include <string>

class IFdtControl
{
public:
    virtual ~IFdtControl() = default;

    // The control's windows are children of its view's window.
    virtual void Create() = 0;
    virtual void Destroy() = 0;

    virtual void SetLabel(const std::wstring& label) = 0;
    // The element name of the control in a layout description.
    virtual std::wstring GetTypeName() const = 0;
    virtual int GetControlId() const = 0;
    // Names the control's ControlData element in the view data.
    virtual std::wstring GetTag() const = 0;
    virtual void SetViewId(int viewId) = 0;

    virtual void SetControlData(const CXMLNode& controlData) = 0;
    // A view shows the highest status of its controls.
    virtual int GetAlertStatus() const = 0;
    // Follows a change of the editing rights.
    virtual void UpdateEnabledState() = 0;
};
