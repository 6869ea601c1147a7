/*
 * Stores objects by index and serves them from two sides. Read and Write go through the hooks, and
 * Write respects the read-only flag, while Set changes the stored bytes directly and is also the
 * step by which Write stores. Select cuts a member out of a value for reads and writes alike. The
 * lock is recursive because Write calls Set and hooks may call back while it is held.
 */
#include "host/simulator/ObjectDictionary.h"

#include "base/text/Conversions.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace host {
namespace {

// Refuses an unknown index, where the map's operator[] would create an object. The deduced types
// let it serve the const Read as well.
auto& Find(auto& objects, uint32_t index)
{
    const auto found = objects.find(index);
    if (found == objects.end())
        throw kObjectNonExistent;
    return found->second;
}

// The bytes of one member, or all of them.
std::span<uint8_t> Select(Bytes& value, const std::vector<size_t>& memberSizes, SubIndex subIndex)
{
    if (!subIndex)
        return value;
    if (*subIndex < 1 || *subIndex > memberSizes.size())
        throw kObjectNonExistent;
    // With members of 2, 4 and 1 bytes, sub-index 2 gives an end of 6; the last 4 of the first 6
    // bytes are bytes 2 to 5.
    const size_t end = std::accumulate(memberSizes.begin(), memberSizes.begin() + *subIndex, size_t{0});
    // Possible when a read hook returns fewer bytes than the members add up to.
    if (end > value.size())
        throw kTypeConflict;
    return std::span(value).first(end).last(memberSizes[*subIndex - 1]);
}

} // namespace

void CObjectDictionary::Define(uint32_t index, Bytes value)
{
    const auto lock = Lock();
    m_objects[index] = {std::move(value)};
}

void CObjectDictionary::DefineRecord(uint32_t index, const std::vector<Bytes>& members)
{
    Object record;
    for (const Bytes& member : members) {
        record.value.insert(record.value.end(), member.begin(), member.end());
        record.memberSizes.push_back(member.size());
    }
    const auto lock = Lock();
    m_objects[index] = std::move(record);
}

void CObjectDictionary::DefineComputed(uint32_t index, ReadHook compute)
{
    const auto lock = Lock();
    m_objects[index] = {.readOnly = true, .onRead = std::move(compute)};
}

void CObjectDictionary::OnRead(uint32_t index, ReadHook hook)
{
    const auto lock = Lock();
    Find(m_objects, index).onRead = std::move(hook);
}

void CObjectDictionary::OnWrite(uint32_t index, WriteHook hook)
{
    const auto lock = Lock();
    Find(m_objects, index).onWrite = std::move(hook);
}

void CObjectDictionary::SetReadOnly(uint32_t index)
{
    const auto lock = Lock();
    Find(m_objects, index).readOnly = true;
}

Bytes CObjectDictionary::Read(uint32_t index, SubIndex subIndex) const
{
    const auto lock = Lock();
    const Object& object = Find(m_objects, index);
    Bytes value = object.onRead ? object.onRead() : object.value;
    const auto selected = Select(value, object.memberSizes, subIndex);
    return {selected.begin(), selected.end()};
}

void CObjectDictionary::Write(uint32_t index, SubIndex subIndex, const Bytes& data)
{
    const auto lock = Lock();
    // A copy, not a reference: it holds the old bytes for the undo and keeps the hook alive even
    // if the hook redefines this object.
    const Object before = Find(m_objects, index);
    if (before.readOnly)
        throw kAccessDenied;
    Set(index, subIndex, data);
    try {
        if (before.onWrite)
            before.onWrite(subIndex, data);
    } catch (const ServiceError&) {
        // Restores this object alone; what the hook changed in others stays.
        m_objects[index] = before;
        throw;
    }
}

void CObjectDictionary::Set(uint32_t index, SubIndex subIndex, const Bytes& data)
{
    const auto lock = Lock();
    Object& object = Find(m_objects, index);
    const auto selected = Select(object.value, object.memberSizes, subIndex);
    // Equal sizes keep the member boundaries valid.
    if (selected.size() != data.size())
        throw kTypeConflict;
    std::ranges::copy(data, selected.begin());
}

std::wstring CObjectDictionary::Hex(uint32_t index, SubIndex subIndex) const
{
    return CConversions::to_hex_string(Read(index, subIndex));
}

std::vector<uint32_t> CObjectDictionary::Indexes() const
{
    const auto lock = Lock();
    std::vector<uint32_t> indexes;
    for (const auto& [index, object] : m_objects)
        indexes.push_back(index);
    return indexes;
}

} // namespace host
