#include "platform/window/Gdi.h"

#include "platform/com/Module.h"

SIZE TextExtent(HDC dc, std::wstring_view text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

std::optional<SIZE> BitmapSize(HBITMAP bitmap)
{
    BITMAP record{};
    if (!bitmap || !GetObjectW(bitmap, sizeof record, &record) || record.bmWidth == 0 || record.bmHeight == 0)
        return std::nullopt;
    return SIZE{record.bmWidth, record.bmHeight};
}

SIZE FitToHeight(SIZE size, int maxHeight)
{
    if (maxHeight <= 0 || size.cy <= maxHeight)
        return size;
    const double factor = static_cast<double>(size.cy) / maxHeight;
    return {static_cast<LONG>(size.cx / factor), static_cast<LONG>(size.cy / factor)};
}

UniqueBitmap LoadBitmapImage(const wchar_t* name, UINT flags, SIZE size)
{
    const HMODULE module = flags & LR_LOADFROMFILE ? nullptr : ModuleInstance();
    return UniqueBitmap(static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, size.cx, size.cy, flags)));
}

UniqueIcon LoadSmallIcon(HMODULE module, int resourceId)
{
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, kSmallIconSize, kSmallIconSize, LR_DEFAULTCOLOR)));
}

UniqueImageList MakeSmallImageList()
{
    constexpr int kGrowth = 4;
    return UniqueImageList(ImageList_Create(kSmallIconSize, kSmallIconSize, ILC_COLOR32 | ILC_MASK, kGrowth, kGrowth));
}
