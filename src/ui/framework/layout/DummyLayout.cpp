#include "ui/framework/layout/DummyLayout.h"

#include <algorithm>

void CDummyLayout::Measure(const ILayoutItem& item)
{
    const SIZE size = item.GetSize();
    const POINT position = item.GetPosition();
    m_content = {std::max(m_content.cx, position.x + size.cx), std::max(m_content.cy, position.y + size.cy)};
}

void CDummyLayout::DoLayout()
{
    for (const ILayoutItem* item : m_items)
        Measure(*item);
    ReportSize(m_content);
}
