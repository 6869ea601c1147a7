/*
 * Holds the control to a least size, given in pixels at 96 dots per inch and scaled to the screen,
 * whether the container sets its rectangle in pixels or its extent in HIMETRIC. It also puts the
 * status area back to the default data set state after the base class has handled DTM information
 * or a refresh, so that the default is what remains.
 */
#include "ui/export/ExportCtrl.h"

#include "base/errors/Guard.h"
#include "platform/ole/Himetric.h"
#include "ui/export/ExportEditModel.h"

#include <algorithm>

namespace {

constexpr SIZE kMinimumControlSize{370, 430}; // at 96 dots per inch

// At 144 dots per inch, 370 by 430 becomes 370 * 144 / 96 = 555 by 645.
SIZE ScaleToScreenDpi(SIZE size)
{
    static std::atomic<int> known;
    // Zero means not yet known. If the query yields 0, the next call tries again, and this one
    // reckons with 96.
    if (known == 0)
        known = GetDeviceCaps(CClientDc(GetDesktopWindow()), LOGPIXELSX);
    const int resolution = known != 0 ? known.load() : USER_DEFAULT_SCREEN_DPI;
    return {size.cx * resolution / USER_DEFAULT_SCREEN_DPI, size.cy * resolution / USER_DEFAULT_SCREEN_DPI};
}

} // namespace

CExportCtrl::CExportCtrl(const UIControlClass& control) : CUICtrl(control, std::make_unique<exporting::CEditModel>()) {}

HRESULT CExportCtrl::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position)
        return E_POINTER;
    const SIZE least = ScaleToScreenDpi(kMinimumControlSize);
    // The top left corner stays and only the right and bottom edges move. At 96 dots per inch, a
    // left of 10 and a right of 200 give a right of 380.
    const RECT raised{position->left, position->top, std::max(position->right, position->left + least.cx),
                      std::max(position->bottom, position->top + least.cy)};
    return CUICtrl::SetObjectRects(&raised, clip);
}

HRESULT CExportCtrl::SetExtent(DWORD aspect, SIZEL* extent)
{
    if (!extent)
        return E_POINTER;
    const SIZE least = PixelsToHimetric(ScaleToScreenDpi(kMinimumControlSize));
    // Judged before the caller's extent is overwritten with the raised one, after which the
    // difference could no longer be seen.
    const bool tooSmall = extent->cx < least.cx || extent->cy < least.cy;
    *extent = {std::max(extent->cx, least.cx), std::max(extent->cy, least.cy)};
    const HRESULT stored = CUICtrl::SetExtent(aspect, extent);
    return tooSmall ? E_FAIL : stored;
}

HRESULT CExportCtrl::UpdateUI(LONG kind, VARIANT value)
{
    const HRESULT delivered = CUICtrl::UpdateUI(kind, value);
    // An exception must not leave a COM method, so a failed reset is swallowed and the base
    // class's result is returned regardless.
    if (static_cast<ENotification>(kind) == ENotification::DtmInfo)
        Guard([this] { ResetDataSetState(); }, [] {});
    return delivered;
}

void CExportCtrl::RefreshDtmState()
{
    CUICtrl::RefreshDtmState();
    ResetDataSetState();
}

void CExportCtrl::ResetDataSetState()
{
    if (IStatusArea* status = GetController().GetStatusArea())
        status->SetDataSetState(EShownDataSetState::Default);
}

MessageResult CExportCtrl::OnMessage(const Message& message)
{
    if (message.id == WM_SETFOCUS) {
        const IApplicationView* view = GetController().GetView(GetController().GetActiveViewId());
        // Recorded before the base class handles the message, so that it finds the active page's
        // window as the one to focus.
        RememberFocus(view ? view->GetHwnd() : nullptr);
    }
    return CUICtrl::OnMessage(message);
}
