#include "model/parameters/LookupService.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"

#include <algorithm>

void CLookupService::AddName(uint32_t id, CSharedText name)
{
    const std::scoped_lock hold(m_lock);
    m_entries.push_back({id, name});
}

// Sorts the entries that `order` does not know yet into it. The sort is stable, so of equal keys the first one
// entered is found.
template <class Key, class KeyOf>
const CLookupService::Entry* CLookupService::Find(std::vector<uint32_t>& order, Key key, KeyOf keyOf) const
{
    const std::scoped_lock hold(m_lock);
    const auto keyAt = [&](uint32_t position) -> Key { return keyOf(m_entries[position]); };

    if (const size_t known = order.size(); known < m_entries.size()) {
        while (order.size() < m_entries.size())
            order.push_back(static_cast<uint32_t>(order.size()));
        std::ranges::stable_sort(order.begin() + known, order.end(), {}, keyAt);
        std::ranges::inplace_merge(order, order.begin() + known, {}, keyAt);
    }
    const auto found = std::ranges::lower_bound(order, key, {}, keyAt);
    return found != order.end() && keyAt(*found) == key ? &m_entries[*found] : nullptr;
}

const CLookupService::Entry* CLookupService::FindById(uint32_t id) const
{
    return Find(m_byId, id, [](const Entry& entry) { return entry.id; });
}

const CLookupService::Entry* CLookupService::FindByName(std::wstring_view name) const
{
    return Find(m_byName, name, [](const Entry& entry) { return std::wstring_view(entry.name.Get()); });
}

std::wstring CLookupService::GetNameForID(uint32_t id) const
{
    const Entry* entry = FindById(id);
    return entry ? entry->name.Get() : Format(L"No name for %d", id);
}

uint32_t CLookupService::GetIDForName(std::wstring_view name) const
{
    const Entry* entry = FindByName(name);
    if (!entry)
        throw CBaseException(Format(L"no id for name %s found", name));
    return entry->id;
}
