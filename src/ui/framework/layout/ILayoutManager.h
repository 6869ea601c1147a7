// The three parties to the layout of a view: the items, the manager that places them and the view that scrolls them.
// Lengths are pixels, positions are in the client coordinates of the view. Called on the thread of the control.
#pragma once

#include "platform/Windows.h"

#include <memory>

class ILayoutItem
{
public:
    virtual ~ILayoutItem() = default;

    // Of the rectangle around all windows of the item.
    virtual SIZE GetSize() const = 0;
    virtual POINT GetPosition() const = 0;
    virtual void MoveTo(int x, int y) = 0;

    int GetGroupType() const { return m_groupType; }
    void SetGroupType(int groupType) { m_groupType = groupType; }

private:
    int m_groupType = 0;
};

class IApplicationViewLayout;

class ILayoutManager
{
public:
    virtual ~ILayoutManager() = default;

    // The item stays its view's. A null one is ignored.
    virtual void AddItem(ILayoutItem* item) = 0;
    // Ends by telling the target the size of the content.
    virtual void DoLayout() = 0;
    virtual void SetLayoutTarget(IApplicationViewLayout* target) = 0;
};

class IApplicationViewLayout
{
public:
    virtual ~IApplicationViewLayout() = default;

    virtual ILayoutManager* GetLayoutManager() const = 0;
    virtual void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) = 0;
    // Also scrolls back to the origin.
    virtual void SetScrollSize(SIZE size) = 0;
};
