// Names by identifier and identifiers by name, for parameters, methods and menus. Any thread.
#pragma once

#include "model/parameters/SharedText.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class INameLookup
{
public:
    virtual ~INameLookup() = default;

    // In each direction the first registration wins.
    virtual void AddName(uint32_t id, CSharedText name) = 0;
    virtual bool HasID(uint32_t id) const = 0;
    virtual bool HasName(std::wstring_view name) const = 0;

    // "No name for <id>" when there is none.
    virtual std::wstring GetNameForID(uint32_t id) const = 0;

    // Throws a CBaseException when there is none.
    virtual uint32_t GetIDForName(std::wstring_view name) const = 0;
};

// A DTM enters some 19,000 names and asks for a handful, so entering is a plain append and the sorting is
// left to the first question.
class CLookupService final : public INameLookup
{
public:
    void AddName(uint32_t id, CSharedText name) override;
    bool HasID(uint32_t id) const override { return FindById(id) != nullptr; }
    bool HasName(std::wstring_view name) const override { return FindByName(name) != nullptr; }
    std::wstring GetNameForID(uint32_t id) const override;
    uint32_t GetIDForName(std::wstring_view name) const override;

private:
    struct Entry
    {
        uint32_t id;
        CSharedText name;
    };

    const Entry* FindById(uint32_t id) const;
    const Entry* FindByName(std::wstring_view name) const;
    template <class Key, class KeyOf>
    const Entry* Find(std::vector<uint32_t>& order, Key key, KeyOf keyOf) const;

    std::deque<Entry> m_entries;
    mutable std::mutex m_lock;
    mutable std::vector<uint32_t> m_byId; // positions in m_entries
    mutable std::vector<uint32_t> m_byName;
};
