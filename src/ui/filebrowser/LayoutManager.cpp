#include "ui/filebrowser/LayoutManager.h"

#include <algorithm>

namespace {

// One axis. The near edge of the client area never moves, so only the anchor at the far edge causes a change.
void Follow(LONG& start, LONG& end, int growth, bool nearAnchor, bool farAnchor)
{
    if (!farAnchor)
        return;
    if (!nearAnchor)
        start += growth;
    end = std::max(start, end + growth);
}

} // namespace

void CLayoutManager::InitLayout()
{
    m_measuredClient = ClientRect(m_dialog.Hwnd());
    for (auto& [id, entry] : m_entries)
        entry.rect = RectInParent(m_dialog.Item(id));
}

void CLayoutManager::UpdateLayout() const
{
    if (!m_measuredClient)
        return;
    const RECT client = ClientRect(m_dialog.Hwnd());
    for (const auto& [id, entry] : m_entries) {
        RECT rect = entry.rect;
        Follow(rect.left, rect.right, Width(client) - Width(*m_measuredClient), entry.anchors & kLeft,
               entry.anchors & kRight);
        Follow(rect.top, rect.bottom, Height(client) - Height(*m_measuredClient), entry.anchors & kTop,
               entry.anchors & kBottom);
        PlaceWindow(m_dialog.Item(id), rect);
    }
}
