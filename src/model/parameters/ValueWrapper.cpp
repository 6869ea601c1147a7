#include "model/parameters/ValueWrapper.h"

#include "model/parameters/IVirtualMemory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

using NumberBytes = std::array<uint8_t, sizeof(uint64_t)>;

// Turns a number's bytes from the order of this machine into that of the buffer, or back.
void MatchByteOrder(std::span<uint8_t> bytes, const CBinaryBuffer& buffer)
{
    if (buffer.GetByteOrder() == EByteOrder::BigEndian)
        std::ranges::reverse(bytes);
}

void PutIntoBothBuffers(IVirtualMemory& memory, std::span<const uint8_t> bytes, size_t offset)
{
    CBinaryBuffer& primary = memory.GetBuffer(EBuffer::Primary);
    CBinaryBuffer& current = memory.GetBuffer(EBuffer::Edit);
    primary.PutBytes(bytes, offset);
    if (&current != &primary)
        current.PutBytes(bytes, offset);
}

std::vector<uint8_t> Copy(std::span<const uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}

} // namespace

CValueWrapper::CValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type, uint32_t size)
    : m_memory(memory), m_id(id), m_size(size), m_type(type)
{
    static constexpr std::array<uint8_t, 64> kZeros{};

    const std::scoped_lock hold(GetLock());
    m_offset = static_cast<uint32_t>(memory.GetBuffer(EBuffer::Primary).GetLength());
    for (size_t done = 0; done < size; done += kZeros.size())
        PutIntoBothBuffers(memory, std::span(kZeros).first(std::min(kZeros.size(), size - done)), m_offset + done);
}

std::recursive_mutex& CValueWrapper::GetLock() const
{
    return m_memory.GetLock();
}

std::span<const uint8_t> CValueWrapper::BytesIn(const CBinaryBuffer& buffer) const
{
    if (buffer.GetLength() < size_t{m_offset} + m_size)
        throw std::runtime_error("The value lies outside the buffer");
    return buffer.GetBytes().subspan(m_offset, m_size);
}

std::span<uint8_t> CValueWrapper::GetValuePointer() const
{
    const auto bytes = BytesIn(m_memory.GetBuffer(EBuffer::Primary));
    return {const_cast<uint8_t*>(bytes.data()), bytes.size()};
}

std::vector<uint8_t> CValueWrapper::GetAppliedBytes() const
{
    const std::scoped_lock hold(GetLock());
    return Copy(GetValuePointer());
}

std::vector<uint8_t> CValueWrapper::GetCurrentBytes() const
{
    return ReadBytes(0, m_size);
}

void CValueWrapper::SetValueData(std::span<const uint8_t> bytes)
{
    if (bytes.size() < m_size)
        throw std::runtime_error("Too few bytes for the value");
    const std::scoped_lock hold(GetLock());
    PutIntoBothBuffers(m_memory, bytes.first(m_size), m_offset);
}

bool CValueWrapper::Equals(const CValueWrapper& other) const
{
    // Copies, because the two may have different locks.
    return GetAppliedBytes() == other.GetAppliedBytes();
}

bool CValueWrapper::EqualsIn(const CBinaryBuffer& buffer) const
{
    const std::scoped_lock hold(GetLock());
    return std::ranges::equal(GetValuePointer(), BytesIn(buffer));
}

bool CValueWrapper::IsUnchanged() const
{
    const std::scoped_lock hold(GetLock());
    return EqualsIn(m_memory.GetBuffer(EBuffer::Edit));
}

uint64_t CValueWrapper::ReadUnsigned(uint32_t position, uint32_t width) const
{
    const std::scoped_lock hold(GetLock());
    const CBinaryBuffer& buffer = m_memory.GetBuffer(EBuffer::Edit);
    NumberBytes bytes{};
    std::ranges::copy(BytesIn(buffer).subspan(position, width), bytes.begin());
    MatchByteOrder(std::span(bytes).first(width), buffer);
    return std::bit_cast<uint64_t>(bytes);
}

void CValueWrapper::WriteUnsigned(uint32_t position, uint32_t width, uint64_t value)
{
    const std::scoped_lock hold(GetLock());
    auto bytes = std::bit_cast<NumberBytes>(value);
    const auto used = std::span(bytes).first(width);
    MatchByteOrder(used, m_memory.GetBuffer(EBuffer::Edit));
    WriteBytes(position, used);
}

void CValueWrapper::CheckPart(uint32_t position, size_t count) const
{
    if (position > m_size || count > m_size - position)
        throw std::runtime_error("The bytes lie outside the value");
}

std::vector<uint8_t> CValueWrapper::ReadBytes(uint32_t position, uint32_t count) const
{
    CheckPart(position, count);
    const std::scoped_lock hold(GetLock());
    return Copy(BytesIn(m_memory.GetBuffer(EBuffer::Edit)).subspan(position, count));
}

void CValueWrapper::WriteBytes(uint32_t position, std::span<const uint8_t> bytes)
{
    CheckPart(position, bytes.size());
    const std::scoped_lock hold(GetLock());
    m_memory.GetBuffer(EBuffer::Edit).PutBytes(bytes, m_offset + position);
}

void CValueWrapper::ReportChange()
{
    m_memory.OnValueChanged(m_id);
}

void CValueWrapper::ThrowUnsupported()
{
    throw std::runtime_error("The value type does not support this access");
}

// clang-format off
std::wstring CValueWrapper::GetValueText() const { ThrowUnsupported(); }
void CValueWrapper::SetValueText(std::wstring_view) { ThrowUnsupported(); }
double CValueWrapper::GetNumber(EAccessor) const { ThrowUnsupported(); }
void CValueWrapper::SetNumber(EAccessor, double) { ThrowUnsupported(); }
uint64_t CValueWrapper::GetUInt64() const { ThrowUnsupported(); }
void CValueWrapper::SetUInt64(uint64_t) { ThrowUnsupported(); }
uint32_t CValueWrapper::GetTime32() const { ThrowUnsupported(); }
void CValueWrapper::SetTime32(uint32_t) { ThrowUnsupported(); }
uint16_t CValueWrapper::GetTime16() const { ThrowUnsupported(); }
void CValueWrapper::SetTime16(uint16_t) { ThrowUnsupported(); }
// clang-format on
