#include "platform/ole/OleControlView.h"

void COleControlView::Fill(HDC dc, const RECT& rect) const
{
    const CSelection brush(dc, m_background ? m_background.get() : GetSysColorBrush(COLOR_BTNFACE));
    PatBlt(dc, rect.left, rect.top, Width(rect), Height(rect), PATCOPY);
}

HRESULT COleControlView::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                              BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE)
        return DV_E_DVASPECT;
    if (!bounds)
        return E_INVALIDARG;
    Fill(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    return S_OK;
}

HRESULT COleControlView::SetAdvise(DWORD, DWORD, IAdviseSink* sink)
{
    m_viewSink = sink;
    return S_OK;
}

HRESULT COleControlView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    // A caller leaves out what it does not want to know.
    Answer(aspects, DVASPECT_CONTENT);
    Answer(flags, 0);
    if (sink)
        *sink = ComPtr<IAdviseSink>(m_viewSink).Detach();
    return S_OK;
}

void COleControlView::NotifyViewChange()
{
    if (m_viewSink)
        m_viewSink->OnViewChange(DVASPECT_CONTENT, -1);
}

HRESULT COleControlView::GetViewStatus(DWORD* status)
{
    return Answer(status, VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND);
}

HRESULT COleControlView::QueryHitPoint(DWORD, LPCRECT bounds, POINT point, LONG, DWORD* hit)
{
    return Answer(hit, bounds && PtInRect(bounds, point) ? HITRESULT_HIT : HITRESULT_OUTSIDE);
}

HRESULT COleControlView::QueryHitRect(DWORD, LPCRECT bounds, LPCRECT rect, LONG, DWORD* hit)
{
    RECT shared;
    return Answer(hit, bounds && rect && IntersectRect(&shared, bounds, rect) ? HITRESULT_HIT : HITRESULT_OUTSIDE);
}

HRESULT COleControlView::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_POINTER;
    return format->cfFormat == CF_METAFILEPICT && (format->tymed & TYMED_MFPICT) ? S_OK : DV_E_FORMATETC;
}

HRESULT COleControlView::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (const HRESULT offered = QueryGetData(format); FAILED(offered) || !medium)
        return medium ? offered : E_POINTER;
    const HGLOBAL picture = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    if (!picture)
        return E_OUTOFMEMORY;

    const RECT whole{0, 0, 1, 1};
    const HDC recorder = CreateMetaFileW(nullptr);
    SetWindowExtEx(recorder, whole.right, whole.bottom, nullptr);
    Fill(recorder, whole);
    *static_cast<METAFILEPICT*>(GlobalLock(picture)) = {MM_ANISOTROPIC, m_extent.cx, m_extent.cy,
                                                        CloseMetaFile(recorder)};
    GlobalUnlock(picture);
    *medium = {};
    medium->tymed = TYMED_MFPICT;
    medium->hMetaFilePict = picture;
    return S_OK;
}
