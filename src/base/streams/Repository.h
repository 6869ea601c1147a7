// Values by key that are saved with the data set. Any thread may call it.
#pragma once

#include "base/streams/StreamWrapper.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

class CRepository
{
public:
    void SetItem(std::wstring_view key, const _variant_t& value);
    // Throws std::runtime_error for a key that is not stored.
    _variant_t GetItem(std::wstring_view key) const;
    bool HasItem(std::wstring_view key) const;

    void Save(CStreamWrapper& stream) const;
    // Adds to the entries that are there, and clears the modified flag.
    void Load(CStreamWrapper& stream);

    bool IsDirty() const { return m_modified; }
    void ClearDirty() { m_modified = false; }

private:
    mutable std::mutex m_mutex;
    std::map<std::wstring, _variant_t, std::less<>> m_items;
    std::atomic<bool> m_modified = true;
};
