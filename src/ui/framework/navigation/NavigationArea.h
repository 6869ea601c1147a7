// The tree view behind INavigationArea. Its parent reflects its notifications back to it. Thread of the control.
#pragma once

#include "base/xml/XmlNode.h"
#include "platform/window/Gdi.h"
#include "platform/window/Window.h"
#include "ui/framework/shell/IUIController.h"

#include <array>
#include <map>
#include <set>
#include <vector>

class CNavigationArea : public CWindow, public INavigationArea
{
public:
    // Posted to the view of a group (a child of the first entry) when the selection leaves that group.
    static constexpr UINT WM_GROUP_LEFT = WM_USER + 0x100;

    explicit CNavigationArea(IUIController& controller);

    bool Create(HWND parent);
    void SelectFirstEntry();

    int GetViewMode() const { return m_viewMode; }
    void SetViewMode(int mode) { m_viewMode = mode; }

    HTREEITEM FindItemByTag(std::wstring_view tag);
    std::wstring GetItemText(HTREEITEM item) const;

    // Merges a UILayoutDescription into the tree by the tags of its entries: items keep their place, expansion and
    // selection, new ones are inserted, and those below the first root whose tag is gone are removed. An entry that
    // lacks an attribute throws, and what was merged before it stays.
    void UpdateFromLayout(std::wstring_view layout);
    // What an update puts in front of the label of a monitored group. It starts empty.
    void SetMonitoredMarker(std::wstring marker) { m_monitoredMarker = std::move(marker); }
    // -1, 0 or 1, by the numeric value of the tags.
    static int CompareEntriesByTag(const CNavigationItemData& first, const CNavigationItemData& second);

    // No status has a picture until SetStatusImage gives it one that AddIcon returned.
    int AddIcon(HICON icon);
    void SetStatusImage(int alertStatus, int image) { m_statusImages.at(alertStatus) = image; }
    void ResetAlertStatuses();
    // The status whose picture the item shows.
    int GetItemAlertStatus(HTREEITEM item) const;

    CNavigationItemData& InsertEntry(int viewId, const std::wstring& label, HTREEITEM parent,
                                     HTREEITEM insertAfter) override;
    bool DeleteEntry(HTREEITEM item) override;
    void DeleteChildEntries(HTREEITEM item) override;
    void DeleteAllEntries() override;
    CNavigationItemData* GetEntryData(HTREEITEM item) override;
    CNavigationItemData* FindEntryByTag(std::wstring_view tag) override;
    HTREEITEM FindItemByViewId(int viewId) const override;
    bool SelectViewEntry(int viewId) override;
    void ExpandAll() override;
    void CollapseAll() override;
    int GetMaxAlertStatus() const override;
    void ShowAlertIcons(bool show) override;
    void RefreshAlertIcons() override;
    void OnViewAlertStatusChanged(int viewId, int alertStatus) override;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    static constexpr int kStatusCount = 8;

    // `relation` is one of the TVGN_ values.
    HTREEITEM Related(UINT relation, HTREEITEM item = nullptr) const;
    HTREEITEM Parent(HTREEITEM item) const;
    std::vector<HTREEITEM> Children(HTREEITEM item) const;
    void AttachImages();
    void ShowStatus(const CNavigationItemData& entry);
    bool LeavesGroup(HTREEITEM from, HTREEITEM to) const;
    void PostGroupLeft(HTREEITEM from);
    void OnSelectionChanged(HTREEITEM from, HTREEITEM to);
    void OnRightClick();
    void SetItemText(HTREEITEM item, const std::wstring& text);
    void MergeEntry(HTREEITEM parent, const CXMLNode& entry);
    void RemoveStaleEntries(HTREEITEM parent, const std::set<std::wstring>& tags);
    void ApplyMonitoredMarks(HTREEITEM root, const CXMLNode& rootEntry);

    IUIController& m_controller;
    std::map<HTREEITEM, CNavigationItemData> m_entries;
    std::wstring m_monitoredMarker;
    int m_viewMode = 0;
    bool m_iconsShown = false;
    UniqueImageList m_images = MakeSmallImageList();
    std::array<int, kStatusCount> m_statusImages;
};
