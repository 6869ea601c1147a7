// A receiver of the notifications that the DTM pushes. Called on the thread of the control.
#pragma once

#include "interfaces/Notification.h"

#include <string>

class IInternalUpdateUI
{
public:
    virtual ~IInternalUpdateUI() = default;
    virtual void Update(ENotification kind, const std::wstring& data) = 0;
};
