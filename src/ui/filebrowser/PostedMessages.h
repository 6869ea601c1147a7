// Has the DTM show error messages once the message loop runs again. Shown from within a notification, one would hold
// up the DTM's notifying thread, for which the DTM's release waits. Thread of the control.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/window/Window.h"

#include <queue>

class CPostedMessages : private CWindow
{
public:
    explicit CPostedMessages(ComPtr<IUserInteraction> dtm);

    // What has not been shown when this object goes is dropped.
    void Post(std::wstring text);

private:
    MessageResult OnMessage(const Message& message) override;

    const ComPtr<IUserInteraction> m_dtm;
    std::queue<std::wstring> m_texts;
};
