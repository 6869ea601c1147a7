#include "ui/filebrowser/PostedMessages.h"

namespace {

constexpr UINT kShowNext = WM_APP;
constexpr LONG kStopMessage = 3;

} // namespace

CPostedMessages::CPostedMessages(ComPtr<IUserInteraction> dtm) : m_dtm(std::move(dtm))
{
    Create({RegisterWindowClass({L"PostedMessages"}), HWND_MESSAGE, 0});
}

void CPostedMessages::Post(std::wstring text)
{
    if (!m_dtm || !Hwnd())
        return;
    m_texts.push(std::move(text));
    PostMessageW(Hwnd(), kShowNext, 0, 0);
}

MessageResult CPostedMessages::OnMessage(const Message& message)
{
    if (message.id != kShowNext || m_texts.empty())
        return kNotHandled;
    // While the message is up the frame may close the control, which deletes this object.
    const ComPtr<IUserInteraction> dtm = m_dtm;
    const CBstr text(m_texts.front());
    m_texts.pop();
    dtm->ShowMessage(kStopMessage, ToBstr(L""), text);
    return 0;
}
