// The objects of one simulated VFD: an index holds the bytes of a variable, or the members of a record, which
// sub-indexes count from 1. Any thread may call it; hooks run under its lock and may call it again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

using Bytes = std::vector<uint8_t>;
using SubIndex = std::optional<uint32_t>;

// An FMS refusal. Reads, writes and their hooks throw it.
struct ServiceError
{
    int errorClass = 0;
    int errorCode = 0;
    std::optional<int> additionalCode;
};

inline constexpr ServiceError kAccessDenied{6, 3};
inline constexpr ServiceError kObjectNonExistent{6, 7};
inline constexpr ServiceError kTypeConflict{6, 8};

class CObjectDictionary
{
public:
    // Makes the bytes of a whole object when it is read, as for a view or a live value.
    using ReadHook = std::function<Bytes()>;
    // Hears a write after it has been stored. When it throws ServiceError the write is undone and refused.
    using WriteHook = std::function<void(SubIndex subIndex, const Bytes& data)>;

    // Each replaces what the index held, with its hooks.
    void Define(uint32_t index, Bytes value);
    void DefineRecord(uint32_t index, const std::vector<Bytes>& members);
    // Read-only and without members.
    void DefineComputed(uint32_t index, ReadHook compute);

    // For an object that is defined. A read hook must keep a record's size, for its members are cut from it.
    void OnRead(uint32_t index, ReadHook hook);
    void OnWrite(uint32_t index, WriteHook hook);
    void SetReadOnly(uint32_t index);

    // What the bus sees. A write must have the size of what it replaces.
    Bytes Read(uint32_t index, SubIndex subIndex = {}) const;
    void Write(uint32_t index, SubIndex subIndex, const Bytes& data);

    // What the device itself, or a test, does: no write hook runs and nothing is read-only.
    void Set(uint32_t index, SubIndex subIndex, const Bytes& data);
    // Read, as upper-case hexadecimal text.
    std::wstring Hex(uint32_t index, SubIndex subIndex = {}) const;
    std::vector<uint32_t> Indexes() const;
    // Keeps the bus out while several objects change together.
    std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(m_mutex); }

private:
    struct Object
    {
        Bytes value;
        std::vector<size_t> memberSizes;
        bool readOnly = false;
        ReadHook onRead;
        WriteHook onWrite;
    };

    mutable std::recursive_mutex m_mutex;
    std::map<uint32_t, Object> m_objects;
};

} // namespace host
