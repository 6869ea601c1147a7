// What the layout managers share: the items in the order of their arrival, and the size of the content, which only
// grows. Thread of the control.
#pragma once

#include "ui/framework/layout/ILayoutManager.h"

#include <vector>

class CLayoutManagerBase : public ILayoutManager
{
public:
    void SetLayoutTarget(IApplicationViewLayout* target) override { m_target = target; }

    void AddItem(ILayoutItem* item) override
    {
        if (!item)
            return;
        m_items.push_back(item);
        Measure(*item);
    }

protected:
    // Makes room for the item in m_content.
    virtual void Measure(const ILayoutItem& item) = 0;

    void ReportSize(SIZE size) const
    {
        if (m_target)
            m_target->SetScrollSize(size);
    }

    std::vector<ILayoutItem*> m_items;
    SIZE m_content{};

private:
    IApplicationViewLayout* m_target = nullptr;
};
