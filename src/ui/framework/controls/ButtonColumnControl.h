// The base of the value controls whose editor is a column of check boxes or radio buttons, one for each item of the
// derived class and known by that item's index. Thread of the control.
#pragma once

#include "ui/framework/controls/ValueControl.h"

#include <deque>

class CButtonColumnControl : public CValueControl
{
public:
    // Destroys the buttons, also those that the control was attached to.
    ~CButtonColumnControl() override { RemoveButtons(); }

    // The windows stay until the control is deleted.
    void Destroy() override {}
    // A button that was disabled when the control was attached to it stays so.
    void EnableEditor(bool enable) override;
    bool IsAnyButtonEnabled() const;

protected:
    CButtonColumnControl(int controlId, const ControlContext& context) : CValueControl(controlId, context, kButtonSize)
    {}

    virtual void OnButtonClicked(size_t index, bool checked) = 0;

    // Both append a button. `first` is the rectangle of the topmost one. A handle that is no window takes its index
    // too.
    void CreateButton(RECT first, const std::wstring& text, DWORD style);
    void AttachButton(HWND window);
    void RemoveButtons();
    // Does nothing for an item without a button.
    void SetCheck(size_t index, bool checked) const;

private:
    static constexpr SIZE kButtonSize{160, 16};

    struct Button : CControlWindow
    {
        using CControlWindow::CControlWindow;
        bool keepDisabled = false;
    };

    std::vector<HWND> GetWindows() const override;
    MessageResult OnMessage(const Message& message) override;

    std::deque<Button> m_buttons;
};
