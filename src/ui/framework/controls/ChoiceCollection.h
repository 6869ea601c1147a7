// The entries that a combo box or an option control offers, and which of them is selected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CChoice
{
    std::wstring caption = {};
    std::wstring tag = {};
    int32_t value = 0;
    bool isPlaceholder = false; // stands for the absence of a choice

    bool operator==(const CChoice& other) const { return tag == other.tag && caption == other.caption; }
};

class CChoiceCollection
{
public:
    static constexpr int kNone = -1;

    // Returns the index of the new entry.
    int Add(CChoice choice);
    // Leaves the selected index as it is.
    void Clear() { m_choices.clear(); }

    int GetCount() const { return static_cast<int>(m_choices.size()); }
    // A placeholder for an index outside the list.
    const CChoice& GetAt(int index) const;
    auto begin() const { return m_choices.begin(); }
    auto end() const { return m_choices.end(); }

    int GetSelectedIndex() const { return m_selectedIndex; }
    const CChoice& GetSelectedChoice() const { return GetAt(m_selectedIndex); }
    // Ignores an index beyond the end, which ForceSelectedIndex stores.
    void SetSelectedIndex(int index);
    void ForceSelectedIndex(int index) { m_selectedIndex = index; }

    // Both select the first entry with the tag and return its index. Without one they return kNone; SelectByTag then
    // clears the selection and TrySelectByTag keeps it.
    int SelectByTag(std::wstring_view tag);
    int TrySelectByTag(std::wstring_view tag);

    // The selection is not compared.
    bool operator==(const CChoiceCollection& other) const { return m_choices == other.m_choices; }

private:
    std::vector<CChoice> m_choices;
    int m_selectedIndex = kNone;
};
