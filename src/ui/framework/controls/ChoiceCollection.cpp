/*
 * Keeps choices in the order of adding, with a selected index that is stored apart from them. The
 * index may therefore lie outside the list, and GetAt answers that with a placeholder.
 */
#include "ui/framework/controls/ChoiceCollection.h"

#include <algorithm>

int CChoiceCollection::Add(CChoice choice)
{
    m_choices.push_back(std::move(choice));
    return GetCount() - 1;
}

const CChoice& CChoiceCollection::GetAt(int index) const
{
    static const CChoice kPlaceholder{.isPlaceholder = true};
    return index >= 0 && index < GetCount() ? m_choices[index] : kPlaceholder;
}

void CChoiceCollection::SetSelectedIndex(int index)
{
    // A negative index passes: with 3 entries, -1 and 2 are stored and 3 is ignored.
    if (index < GetCount())
        m_selectedIndex = index;
}

int CChoiceCollection::SelectByTag(std::wstring_view tag)
{
    return m_selectedIndex = TrySelectByTag(tag);
}

int CChoiceCollection::TrySelectByTag(std::wstring_view tag)
{
    const auto found = std::ranges::find(m_choices, tag, &CChoice::tag);
    if (found == m_choices.end())
        return kNone;
    return m_selectedIndex = static_cast<int>(found - m_choices.begin());
}
