// A modeless dialog whose template is a table in the code, so that it needs no resource in the library that links it.
// It belongs to the thread that creates it.
#pragma once

#include "platform/window/Window.h"

#include <span>

// Lengths are in dialog units. Every item is a child window.
struct DialogItem
{
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int x, y, width, height;
};

struct DialogTemplate
{
    DWORD style;
    DWORD exStyle;
    int width, height;
    const wchar_t* font; // 8 point
    std::span<const DialogItem> items = {};
};

// The size in pixels of a dialog made from the template.
SIZE DialogSize(const DialogTemplate& dialog);

class CDialog : public CWindow
{
public:
    // The template outlives the dialog.
    explicit CDialog(const DialogTemplate& dialog) : m_template(dialog) {}

    // False, with no window left behind, when an item cannot be created or OnInitDialog throws.
    bool Create(HWND parent);

    HWND Item(int id) const { return GetDlgItem(Hwnd(), id); }

protected:
    // Runs once the items exist. A new dialog never takes the focus.
    virtual void OnInitDialog() {}

    virtual bool CreateItem(const WindowSpec& item);

private:
    void CreateItems();

    const DialogTemplate& m_template;
};
