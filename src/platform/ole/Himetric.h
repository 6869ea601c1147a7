// OLE gives the extent of an object in hundredths of a millimetre. These convert at the screen's resolution.
#pragma once

#include "platform/window/Gdi.h"

inline constexpr int kHimetricPerInch = 2540;

inline SIZE PixelsToHimetric(SIZE pixels)
{
    const CClientDc screen(nullptr);
    return {MulDiv(pixels.cx, kHimetricPerInch, GetDeviceCaps(screen, LOGPIXELSX)),
            MulDiv(pixels.cy, kHimetricPerInch, GetDeviceCaps(screen, LOGPIXELSY))};
}

inline SIZE HimetricToPixels(SIZE extent)
{
    const CClientDc screen(nullptr);
    return {MulDiv(extent.cx, GetDeviceCaps(screen, LOGPIXELSX), kHimetricPerInch),
            MulDiv(extent.cy, GetDeviceCaps(screen, LOGPIXELSY), kHimetricPerInch)};
}
