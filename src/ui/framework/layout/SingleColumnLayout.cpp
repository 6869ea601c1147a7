#include "ui/framework/layout/SingleColumnLayout.h"

#include <algorithm>

namespace {

// To the left of each item and above it.
constexpr int kMargin = 8;

} // namespace

void CSingleColumnLayout::Measure(const ILayoutItem& item)
{
    const SIZE size = item.GetSize();
    m_content = {std::max(m_content.cx, size.cx), m_content.cy + kMargin + size.cy};
}

void CSingleColumnLayout::DoLayout()
{
    int bottom = 0;
    for (ILayoutItem* item : m_items) {
        item->MoveTo(kMargin, bottom + kMargin);
        bottom = item->GetPosition().y + item->GetSize().cy;
    }
    ReportSize({kMargin + m_content.cx, m_content.cy});
}
