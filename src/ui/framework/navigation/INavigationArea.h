// The tree at the left of a user interface. Selecting an entry activates its view. Thread of the control.
#pragma once

#include "platform/Windows.h"

#include <commctrl.h>

#include <string>
#include <string_view>

struct CNavigationItemData
{
    int viewId;
    HTREEITEM item;
    int alertStatus = 0;
    std::wstring tag = {};
};

class INavigationArea
{
public:
    virtual ~INavigationArea() = default;

    // The caller writes tag and alert status into the record. Throws when the tree refuses the item.
    virtual CNavigationItemData& InsertEntry(int viewId, const std::wstring& label, HTREEITEM parent,
                                             HTREEITEM insertAfter) = 0;
    // False, and nothing changes, for an entry that has children.
    virtual bool DeleteEntry(HTREEITEM item) = 0;
    virtual void DeleteChildEntries(HTREEITEM item) = 0;
    virtual void DeleteAllEntries() = 0;

    // Null when there is none.
    virtual CNavigationItemData* GetEntryData(HTREEITEM item) = 0;
    virtual CNavigationItemData* FindEntryByTag(std::wstring_view tag) = 0;
    virtual HTREEITEM FindItemByViewId(int viewId) const = 0;

    virtual bool SelectViewEntry(int viewId) = 0;

    // These three concern the top-level entries only.
    virtual void ExpandAll() = 0;
    virtual void CollapseAll() = 0;
    virtual int GetMaxAlertStatus() const = 0;

    virtual void ShowAlertIcons(bool show) = 0;
    virtual void RefreshAlertIcons() = 0;
    virtual void OnViewAlertStatusChanged(int viewId, int alertStatus) = 0;
};
