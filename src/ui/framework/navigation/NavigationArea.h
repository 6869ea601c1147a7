// The tree view behind INavigationArea. Its parent reflects its notifications back to it. Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "platform/window/Window.h"
#include "ui/framework/shell/IUIController.h"

#include <array>
#include <map>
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

    IUIController& m_controller;
    std::map<HTREEITEM, CNavigationItemData> m_entries;
    int m_viewMode = 0;
    bool m_iconsShown = false;
    UniqueImageList m_images = MakeSmallImageList();
    std::array<int, kStatusCount> m_statusImages;
};
