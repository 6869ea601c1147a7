/*
 * Holds variants by key under a mutex and moves them to and from a stream as a count followed by
 * key and value pairs. Saving leaves the modified flag alone.
 */
#include "base/streams/Repository.h"

#include <stdexcept>

void CRepository::SetItem(std::wstring_view key, const _variant_t& value)
{
    const std::scoped_lock lock(m_mutex);
    m_items.insert_or_assign(std::wstring(key), value);
    m_modified = true;
}

_variant_t CRepository::GetItem(std::wstring_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_items.find(key);
    if (found == m_items.end())
        throw std::runtime_error("CRepository: Item not found");
    return found->second;
}

bool CRepository::HasItem(std::wstring_view key) const
{
    const std::scoped_lock lock(m_mutex);
    return m_items.contains(key);
}

void CRepository::Save(CStreamWrapper& stream) const
{
    // From a copy, because the stream is the frame's and no lock is held across a call to it.
    std::unique_lock lock(m_mutex);
    const auto items = m_items;
    lock.unlock();

    stream.WriteDWORD(static_cast<uint32_t>(items.size()));
    for (const auto& [key, value] : items) {
        stream.WriteString(key);
        stream.WriteVariant(value);
    }
}

void CRepository::Load(CStreamWrapper& stream)
{
    // At the end of the stream the count reads as 0, so nothing is loaded.
    for (uint32_t remaining = stream.ReadDWORD(); remaining > 0; --remaining) {
        // Read in its own statement, because the order in which arguments are evaluated is not
        // fixed.
        const std::wstring key = stream.ReadString();
        SetItem(key, stream.ReadVariant());
    }
    // Has to come last, as each SetItem sets the flag.
    ClearDirty();
}
