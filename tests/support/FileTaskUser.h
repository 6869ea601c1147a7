// A user in front of the compare or the export control, who knows it by what it shows.
#pragma once

#include "host/frame/EventLog.h"
#include "tests/support/Desktop.h"
#include "ui/filebrowser/FileControls.h"

#include <stdexcept>

using host::Texts;

// The rows of a list view, with "|" between the cells.
inline Texts RowsOf(HWND list, int columns)
{
    Texts rows(ListView_GetItemCount(list));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < columns; ++column) {
            wchar_t cell[MAX_PATH]{};
            ListView_GetItemText(list, row, column, cell, MAX_PATH);
            rows[row] += (column > 0 ? L"|" : L"") + std::wstring(cell);
        }
    }
    return rows;
}

// A file list starts where the last one was, so this keeps the tests out of the user's documents.
inline void StartBrowsingIn(const std::wstring& folder)
{
    ComPtr<IDispatch> list;
    CheckResult(list.CreateInstance(FileList::kClass));
    _variant_t value = ToVariant(folder);
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{&value, &put, 1, 1};
    CheckResult(
        list->Invoke(FileList::kFolder, IID_NULL, 0, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr, nullptr));
}

// Holds nothing but the window handle. Each call looks its control up again by identifier or
// caption, so a page that was switched or rebuilt in between is read as it is now.
class CFileTaskUser
{
public:
    // The identifiers have to match those the window gives its children, or Item() finds nothing.
    static constexpr int kDifferences = 201;
    static constexpr int kStatus = 202;
    static constexpr int kName = 204;
    static constexpr int kType = 205;
    static constexpr int kReason = 206;
    static constexpr int kFileList = 216;
    static constexpr int kFolderCombo = 217;
    static constexpr int kToolbar = 300;

    // Any window that holds the one control.
    explicit CFileTaskUser(HWND window = nullptr) : window(window) { PumpMessages(); }

    HWND window;

    // Null while it is not on the screen.
    HWND Item(int id) const
    {
        // IsWindowVisible looks at the parents too, so a control on a hidden page is passed over
        // even when its identifier matches.
        return FindDescendant(window, [id](HWND child) { return IsWindowVisible(child) && GetDlgCtrlID(child) == id; });
    }
    bool Sees(std::wstring_view text) const { return FindVisibleText(window, text); }
    bool Awaits(std::wstring_view text) const
    {
        return PumpUntil([&] { return Sees(text); }, host::kPatience);
    }
    // A caption that is not on the screen gives a null window, which IsWindowEnabled answers with
    // false, so a missing button counts as one that cannot be pressed.
    bool CanPress(std::wstring_view caption) const { return IsWindowEnabled(FindVisibleText(window, caption)); }
    void Press(std::wstring_view caption) const
    {
        if (!CanPress(caption))
            throw std::runtime_error("There is no such button to press.");
        Click(FindVisibleText(window, caption));
    }
    // Goes by place, counted from 0, with 23 pixels to a button: position 2 is clicked at x = 10 +
    // 46 = 56.
    void PressTool(int position) const { Click(Item(kToolbar), {10 + 23 * position, 10}); }

    Texts Files() const { return RowsOf(List(), 1); }
    void Select(const std::wstring& name) const { Click(List(), PointOf(name)); }
    void DoubleClick(const std::wstring& name) const
    {
        const HWND list = List();
        const POINT point = PointOf(name);
        Click(list, point);
        // Windows reports a double click as a press, a release, WM_LBUTTONDBLCLK and a second
        // release, so these two messages have to follow the plain click.
        PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpMessages();
    }

    std::wstring Name() const { return WindowText(Item(kName)); }
    void TypeName(std::wstring_view name) const
    {
        SetFocus(Item(kName));
        // With the whole text selected, the delete key empties the field, and the new name
        // replaces the old one instead of joining it.
        SendMessageW(Item(kName), EM_SETSEL, 0, -1);
        PressKey(VK_DELETE);
        Type(name);
    }
    static void Type(std::wstring_view text)
    {
        // The characters are only queued here and arrive in order once the messages are pumped, so
        // the focus must be set before the call.
        for (const wchar_t character : text)
            PostMessageW(GetFocus(), WM_CHAR, character, 0);
        PumpMessages();
    }
    // Moves the choice of a combo box by so many entries, with the arrow keys.
    static void Step(HWND combo, int entries)
    {
        SetFocus(combo);
        for (int step = 0; step < std::abs(entries); ++step)
            PressKey(entries > 0 ? VK_DOWN : VK_UP);
    }

    Texts Differences() const { return RowsOf(Item(kDifferences), 4); }
    void SortBy(int column) const
    {
        const HWND header = ListView_GetHeader(Item(kDifferences));
        RECT title{};
        Header_GetItemRect(header, column, &title);
        // The middle of the title keeps clear of the dividers at its edges, where a press would
        // start to resize the column.
        Click(header, {title.left + Width(title) / 2, 5});
    }

private:
    HWND List() const { return FindByClass(Item(kFileList), WC_LISTVIEWW); }
    POINT PointOf(const std::wstring& name) const
    {
        const Texts files = Files();
        RECT label{};
        // For an unknown name the search ends at the row count: with three files it asks for row
        // 3, which the list does not have, and the call fails.
        if (!ListView_GetItemRect(List(), std::ranges::find(files, name) - files.begin(), &label, LVIR_LABEL))
            throw std::runtime_error("The list does not show the file.");
        return {label.left + 5, label.top + 5};
    }
};
