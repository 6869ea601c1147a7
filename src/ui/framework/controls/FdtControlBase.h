// The base of the parameter controls: their identity, their place in the view, and their way to the edit model.
// A control destroys the windows that it made when it is deleted. Thread of the control.
#pragma once

#include "platform/window/Window.h"
#include "ui/framework/controls/IFdtControl.h"
#include "ui/framework/layout/ILayoutManager.h"
#include "ui/framework/shell/IUIController.h"

#include <memory>
#include <vector>

inline constexpr int kDefaultLabelWidth = 160;

// What the controls of one view have in common. The view and the controller outlive them.
struct ControlContext
{
    IApplicationView& view;
    IUIController* controller = nullptr; // without one, editing is allowed and nothing is reported
    bool iconTooltips = false;           // the state icon also explains states that are no errors
    int labelWidth = kDefaultLabelWidth;
};

class CFdtControlBase : public IFdtControl, public ILayoutItem
{
public:
    void Destroy() override;
    int GetControlId() const override { return m_source.controlId; }
    std::wstring GetTag() const override { return m_source.tag; }
    void SetViewId(int viewId) override { m_source.viewId = viewId; }
    void SetControlData(const CXMLNode&) override {}
    int GetAlertStatus() const override { return 0; }

    SIZE GetSize() const override;
    POINT GetPosition() const override;
    void MoveTo(int x, int y) override;

    void SetTag(std::wstring tag) { m_source.tag = std::move(tag); }
    uint32_t GetParameterId() const { return m_parameterId; }
    void SetParameterId(uint32_t parameterId) { m_parameterId = parameterId; }
    void ReadParameterId(const CXMLNode& data);

    // The size of the editor, or of each button in a column. They take effect in Create.
    void SetControlWidth(int width) { m_size.cx = LimitCoordinate(width); }
    void SetControlHeight(int height) { m_size.cy = LimitCoordinate(height); }

    bool IsEditable() const;
    // Whether the control works on the items of a dialog in place of windows of its own.
    bool IsAttached() const { return m_attached; }

protected:
    // A window whose messages go to the control's OnMessage.
    class CControlWindow : public CWindow
    {
    public:
        explicit CControlWindow(CFdtControlBase& control) : m_control(control) {}

    private:
        MessageResult OnMessage(const Message& message) override;

        CFdtControlBase& m_control;
    };

    static constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

    CFdtControlBase(int controlId, const ControlContext& context, SIZE size);

    // Windows keeps 16 bits of a coordinate, and a layout description may hold any number.
    static int LimitCoordinate(int64_t value);

    // All windows of the control; null for one that does not exist.
    virtual std::vector<HWND> GetWindows() const = 0;
    virtual MessageResult OnMessage(const Message&) { return kNotHandled; }

    // Creates a child of the view, in the GUI font.
    void CreateChild(CWindow& window, const wchar_t* className, DWORD style, const RECT& rect, DWORD exStyle = 0) const;
    void DestroyWindows();
    void SetAttached() { m_attached = true; }

    const ControlContext& Context() const { return m_context; }
    const EventSource& Source() const { return m_source; }
    SIZE ControlSize() const { return m_size; }

    // Hands the event to the edit model, whose errors end here. False when the handler has deleted this control, as
    // one does that shows the next page of a method: the caller must then touch nothing of it.
    bool Raise(CUIEventBase& event);

    // Parts of a ControlData element. An absent label or tooltip keeps the present one, an empty tooltip removes it.
    void ReadLabel(const CXMLNode& data);
    void ReadToolTip(const CXMLNode& data, HWND window) const;
    void ReadEnabled(const CXMLNode& data);
    void ShowToolTip(HWND window, const std::wstring& text) const;

private:
    // In screen coordinates.
    std::optional<RECT> GetBoundingRect() const;

    const ControlContext m_context;
    EventSource m_source;
    SIZE m_size;
    uint32_t m_parameterId = 0;
    bool m_enabled = true;
    bool m_attached = false;
    const std::shared_ptr<bool> m_lifetime = std::make_shared<bool>();
};
