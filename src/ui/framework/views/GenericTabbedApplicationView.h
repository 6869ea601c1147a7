// The tabbed view that a layout description yields. Thread of the control.
#pragma once

#include "ui/framework/views/TabbedApplicationViewBase.h"

class CGenericTabbedApplicationView : public CTabbedApplicationViewBase
{
protected:
    // Reflection is how the tab strip learns that its selection has changed.
    MessageResult OnMessage(const Message& message) override
    {
        if (const MessageResult result = CTabbedApplicationViewBase::OnMessage(message))
            return result;
        return ReflectNotification(Hwnd(), message);
    }
};
