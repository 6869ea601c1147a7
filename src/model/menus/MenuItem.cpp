#include "model/menus/MenuItem.h"

#include <algorithm>

CMenuItemBase& CMenuItemBase::AddChild(std::unique_ptr<CMenuItemBase> child)
{
    return *m_children.emplace_back(std::move(child));
}

CMenuItemBase* CMenuItemBase::GetChild(int32_t index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[index].get() : nullptr;
}

CMenuControl* CMenuItemBase::GetControl(int32_t index)
{
    return index >= 0 && index < GetControlCount() ? &m_controls[index] : nullptr;
}

CMenuControl* CMenuItemBase::FindControl(uint32_t identifier)
{
    const auto found = std::ranges::find(m_controls, identifier, &CMenuControl::identifier);
    return found != m_controls.end() ? &*found : nullptr;
}
