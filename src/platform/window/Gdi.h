// Scope owners for drawing objects and device contexts.
#pragma once

#include "platform/window/WindowUtilities.h"

#include <memory>
#include <optional>
#include <string_view>

template <auto Free>
struct GdiDeleter
{
    template <class Handle>
    void operator()(Handle handle) const
    {
        Free(handle);
    }
};

template <class Handle, auto Free>
using GdiOwner = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter<Free>>;

using UniqueBitmap = GdiOwner<HBITMAP, DeleteObject>;
using UniqueBrush = GdiOwner<HBRUSH, DeleteObject>;
using UniqueFont = GdiOwner<HFONT, DeleteObject>;
using UniqueIcon = GdiOwner<HICON, DestroyIcon>;
using UniqueImageList = GdiOwner<HIMAGELIST, ImageList_Destroy>;
using UniqueMemoryDc = GdiOwner<HDC, DeleteDC>;
using UniqueLibrary = GdiOwner<HMODULE, FreeLibrary>;

inline constexpr int kSmallIconSize = 16;

// The device context of a window's client area, or of the screen for a null window.
class CClientDc
{
public:
    explicit CClientDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    CClientDc(const CClientDc&) = delete;
    ~CClientDc() { ReleaseDC(m_window, m_dc); }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context of one WM_PAINT.
class CPaintDc
{
public:
    explicit CPaintDc(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    CPaintDc(const CPaintDc&) = delete;
    ~CPaintDc() { EndPaint(m_window, &m_paint); }
    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Keeps a font, brush or bitmap selected into a device context.
class CSelection
{
public:
    CSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    CSelection(const CSelection&) = delete;
    ~CSelection() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// The size of one line in the selected font; zero when it cannot be measured.
SIZE TextExtent(HDC dc, std::wstring_view text);

// Nothing for a null, unreadable or empty bitmap.
std::optional<SIZE> BitmapSize(HBITMAP bitmap);

// Shrinks a size in proportion until it is no higher than the limit. It is never enlarged.
SIZE FitToHeight(SIZE size, int maxHeight);

// Loads a bitmap resource of this library or, with LR_LOADFROMFILE, a file. A zero size keeps the bitmap's own.
UniqueBitmap LoadBitmapImage(const wchar_t* name, UINT flags, SIZE size = {});

UniqueIcon LoadSmallIcon(HMODULE module, int resourceId);
UniqueImageList MakeSmallImageList();
