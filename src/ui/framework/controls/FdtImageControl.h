// A bitmap from a file or from the library's resources. With an action identifier it serves as a button.
// Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "ui/framework/controls/WindowControl.h"

class CFdtImageControl : public CWindowControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtImageControl";

    CFdtImageControl(int controlId, const ControlContext& context) : CWindowControl(controlId, context, {}) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    // Makes no window when the picture cannot be loaded.
    void Create() override;
    void SetControlData(const CXMLNode&) override {}
    void UpdateEnabledState() override { EnableWindow(Hwnd(), IsEditable()); }

    // A path wins over a resource.
    void SetImagePath(std::wstring path) { m_imagePath = std::move(path); }
    void SetResourceId(uint32_t resourceId) { m_resourceId = resourceId; }
    // The picture keeps its own size unless both lengths are given.
    void SetImageSize(SIZE size) { m_imageSize = size.cx != 0 && size.cy != 0 ? size : SIZE{}; }
    void SetActionId(int actionId) { m_actionId = actionId; }

    bool HasImage() const { return m_bitmap != nullptr; }

private:
    MessageResult OnMessage(const Message& message) override;

    std::wstring m_imagePath;
    uint32_t m_resourceId = 0;
    SIZE m_imageSize{};
    int m_actionId = kNoAction;
    UniqueBitmap m_bitmap;
};
