/*
 * Applies ControlData to a push button and turns its click into an action event.
 */
#include "ui/framework/controls/FdtButtonControl.h"

void CFdtButtonControl::SetControlData(const CXMLNode& data)
{
    ReadToolTip(data, Hwnd());
    ReadEnabled(data);
    ReadLabel(data);
}

MessageResult CFdtButtonControl::OnMessage(const Message& message)
{
    if (!message.IsReflectedCommand(BN_CLICKED))
        return kNotHandled;
    CActionEvent event({.actionId = m_actionId, .tag = GetTag()});
    // The handler may delete this control, so no member is used afterwards.
    Raise(event);
    return 0;
}
