// Two child windows side by side with a bar between them. The user drags the bar as an outline, and it keeps its
// relative position when the splitter is resized.
#pragma once

#include "platform/window/Window.h"

#include <array>

enum class EPane
{
    Left,
    Right,
};

class CSplitterWindow : public CWindow
{
public:
    static constexpr int kMiddle = -1;

    bool Create(HWND parent);

    // The window is a child of the splitter. Showing it, and hiding the one it replaces, is the caller's business.
    void SetPane(EPane pane, HWND window);
    HWND GetPane(EPane pane) const { return m_panes[static_cast<size_t>(pane)]; }

    // Lets one pane fill the splitter and hides the other; without a pane, shows both again.
    void SetSinglePane(std::optional<EPane> pane);
    std::optional<EPane> GetSinglePane() const { return m_singlePane; }

    // The left edge of the bar in pixels, or kMiddle. It is kept inside the splitter.
    void SetPosition(int position);
    int GetPosition() const;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    struct Drag
    {
        int grip; // from the left edge of the bar to the mouse
        int position;
    };

    int Range() const;
    RECT BarAt(int position) const;
    bool IsOverBar(POINT point) const;
    void Layout();
    void Paint();
    void InvertOutline() const;
    MessageResult OnMouse(UINT id, POINT point);

    std::array<HWND, 2> m_panes{};
    std::optional<EPane> m_singlePane;
    double m_share = 0.5;
    std::optional<Drag> m_drag;
};
