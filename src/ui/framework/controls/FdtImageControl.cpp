#include "ui/framework/controls/FdtImageControl.h"

void CFdtImageControl::Create()
{
    m_bitmap = m_imagePath.empty()
                   ? LoadBitmapImage(MAKEINTRESOURCEW(m_resourceId), LR_CREATEDIBSECTION, m_imageSize)
                   : LoadBitmapImage(m_imagePath.c_str(), LR_CREATEDIBSECTION | LR_LOADFROMFILE, m_imageSize);
    // The window takes the size of its picture.
    if (m_bitmap && CreateOwnWindow(WC_STATICW, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP))
        SendMessageW(Hwnd(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bitmap.get()));
}

MessageResult CFdtImageControl::OnMessage(const Message& message)
{
    if (message.id != WM_LBUTTONUP || m_actionId == kNoAction || !Context().controller)
        return kNotHandled;
    CActionEvent event({.actionId = m_actionId});
    Raise(event);
    return 0;
}
