// A node of a user interface's navigation tree, which is at the same time a view with controls. Items are built at
// start-up and only read afterwards.
#pragma once

#include "model/commands/IndexPath.h"

#include <memory>
#include <string>

// An item is shown to a user when its flags and the user's share a bit.
namespace UserRole {
inline constexpr uint32_t kObserver = 0x01;
inline constexpr uint32_t kOperator = 0x02;
inline constexpr uint32_t kMaintenance = 0x04;
inline constexpr uint32_t kPlanningEngineer = 0x08;
inline constexpr uint32_t kOemService = 0x10;
inline constexpr uint32_t kAdministrator = 0x20;
inline constexpr uint32_t kAll = 0x3F;
} // namespace UserRole

inline constexpr int32_t kNoHelpContext = -1;

enum class EMenuControlKind
{
    EParameterControl = 1,
    EMethodControl = 2,
    ECaptionControl = 3,
    EStaticTextControl = 4,
    EIndexedParameterControl = 5,
    EImageControl = 6,
    EFloatBarControl = 7,
    EColumnBreak = 8,
    ERowBreak = 9,
    ECustomDialogControl = 10,
};

struct CMenuControl
{
    EMenuControlKind kind{};
    // Of a parameter or a dialog.
    uint32_t identifier = 0;
    // A method's name, a caption, a static text or an image's path.
    std::wstring text;
    IndexPath indexPath;
    bool visible = true;
    bool readOnly = false;
    bool autoSize = false;
    bool horizontal = true;
    int32_t helpContext = kNoHelpContext;
};

enum class EColumnMode
{
    Single = 0,
    Double = 1,
};

class CMenuItemBase
{
public:
    CMenuItemBase(uint32_t id, std::wstring_view label, CMenuItemBase* parent, bool navigationEntry)
        : m_id(id), m_parent(parent), m_label(label), m_navigationEntry(navigationEntry)
    {}

    uint32_t GetId() const { return m_id; }
    CMenuItemBase* GetParent() const { return m_parent; }
    // A text, or a text key in braces.
    const std::wstring& GetLabel() const { return m_label; }
    void SetLabel(std::wstring_view label) { m_label = label; }
    // Other items are reachable only as views.
    bool IsNavigationEntry() const { return m_navigationEntry; }
    void SetNavigationEntry(bool entry) { m_navigationEntry = entry; }

    uint32_t GetFlags() const { return m_flags; }
    void AddFlags(uint32_t mask) { m_flags |= mask; }
    bool IsShownTo(uint32_t userFlags) const { return (m_flags & userFlags) != 0; }

    CMenuItemBase& AddChild(std::unique_ptr<CMenuItemBase> child);
    const std::vector<std::unique_ptr<CMenuItemBase>>& GetChildren() const { return m_children; }
    int32_t GetChildCount() const { return static_cast<int32_t>(m_children.size()); }
    void AddControl(CMenuControl control) { m_controls.push_back(std::move(control)); }
    const std::vector<CMenuControl>& GetControls() const { return m_controls; }
    int32_t GetControlCount() const { return static_cast<int32_t>(m_controls.size()); }

    // Null when there is none. Adding a control moves the earlier ones.
    CMenuItemBase* GetChild(int32_t index) const;
    CMenuControl* GetControl(int32_t index);
    CMenuControl* FindControl(uint32_t identifier);

    EColumnMode GetColumnMode() const { return m_columnMode; }
    void SetColumnMode(EColumnMode mode) { m_columnMode = mode; }
    bool HasVerticalDivider() const { return m_verticalDivider; }
    void SetVerticalDivider(bool divider) { m_verticalDivider = divider; }
    int32_t GetHelpContextId() const { return m_helpContext; }
    void SetHelpContextId(int32_t id) { m_helpContext = id; }

private:
    uint32_t m_id;
    CMenuItemBase* m_parent;
    std::wstring m_label;
    bool m_navigationEntry;
    uint32_t m_flags = 0;
    std::vector<std::unique_ptr<CMenuItemBase>> m_children;
    std::vector<CMenuControl> m_controls;
    EColumnMode m_columnMode = EColumnMode::Single;
    bool m_verticalDivider = true;
    int32_t m_helpContext = kNoHelpContext;
};

using IMenuItem = CMenuItemBase;
