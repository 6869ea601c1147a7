/*
 * Holds a growing run of bytes and reads and writes values in it in either byte order. Values are
 * copied as the machine holds them and reversed for a big-endian buffer. The storage may be longer
 * than the content, whose end is m_length; EnsureSize provides room only, and the writing methods
 * move the end.
 */
#include "base/buffers/BinaryBuffer.h"

#include "base/text/Conversions.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "values are copied in the order of the machine");

namespace {

constexpr size_t kInt24Size = 3;

// Still a std::bad_alloc to those who catch one, but with a text that names the place.
class CNoMemory : public std::bad_alloc
{
public:
    const char* what() const noexcept override { return "No memory at CBinaryBuffer::EnsureSize"; }
};

} // namespace

void CBinaryBuffer::Assign(const CBinaryBuffer& other)
{
    m_storage = other.m_storage;
    m_length = other.m_length;
    m_byteOrder = other.m_byteOrder;
}

// Compares the bytes alone. Two buffers with different byte orders can be equal.
bool CBinaryBuffer::operator==(const CBinaryBuffer& other) const
{
    return std::ranges::equal(GetBytes(), other.GetBytes());
}

std::wstring CBinaryBuffer::ToHexString() const
{
    return CConversions::to_hex_string(GetBytes());
}

void CBinaryBuffer::EnsureSize(size_t size)
{
    if (size <= m_storage.size())
        return;
    const auto oldEnd = std::ssize(m_storage);
    try {
        m_storage.resize(size); // reserves geometrically, so a run of appends takes linear time
    } catch (const std::exception&) {
        throw CNoMemory();
    }
    // Clears what longer content has left behind. With a length of 2 and a storage of 10 growing
    // to 20, this zeroes bytes 2 to 9 and resize has zeroed the rest.
    std::fill(m_storage.begin() + m_length, m_storage.begin() + oldEnd, 0);
}

void CBinaryBuffer::Free()
{
    // A new vector gives the memory back, which clear would not do.
    m_storage = std::vector<uint8_t>();
    m_length = 0;
}

size_t CBinaryBuffer::Read(size_t offset, std::span<uint8_t> destination) const
{
    if (offset >= m_length)
        ThrowInvalidIndex();
    // Near the end fewer bytes are delivered: 4 wanted at offset 8 of 10 give 2, and the caller
    // learns it from the result.
    const size_t count = std::min(destination.size(), m_length - offset);
    std::copy_n(m_storage.data() + offset, count, destination.data());
    return count;
}

void CBinaryBuffer::SetBytes(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return Free();
    PutBytes(bytes, 0);
    // PutBytes never shortens the content, so the new length is set here.
    m_length = bytes.size();
}

void CBinaryBuffer::PutBytes(std::span<const uint8_t> bytes, size_t offset)
{
    constexpr size_t kLargestLength = std::numeric_limits<uint32_t>::max();
    // Subtracting avoids a sum that could overflow. At offset 4294967290 there is room for 5
    // bytes, and 6 are refused.
    if (offset > kLargestLength || bytes.size() > kLargestLength - offset)
        throw std::range_error("Offset is too large at CBinaryBuffer::PutBytes");
    const size_t end = offset + bytes.size();
    EnsureSize(end);
    std::ranges::copy(bytes, m_storage.data() + offset);
    m_length = std::max(m_length, end);
}

size_t CBinaryBuffer::AppendBytes(std::span<const uint8_t> bytes)
{
    const size_t offset = m_length;
    // The bytes go in as one value, so a big-endian buffer stores them reversed. AppendUInt24
    // relies on this.
    PutValue(bytes, offset);
    return offset;
}

int32_t CBinaryBuffer::GetInt24(size_t offset) const
{
    // Shifting up and back extends the sign: 0xFFFFFE becomes -2.
    return static_cast<int32_t>(GetUInt24(offset) << 8) >> 8;
}

void CBinaryBuffer::PutInt24(int32_t value, size_t offset)
{
    if (value < kInt24Min || value > kInt24Max)
        throw std::range_error("Value is too large for Int24");
    // Without the mask, the upper byte of a negative number would make PutUInt24 refuse it.
    PutUInt24(static_cast<uint32_t>(value) & kUInt24Max, offset);
}

uint32_t CBinaryBuffer::GetUInt24(size_t offset) const
{
    uint32_t value = 0;
    GetValue(offset, {reinterpret_cast<uint8_t*>(&value), kInt24Size});
    return value;
}

void CBinaryBuffer::PutUInt24(uint32_t value, size_t offset)
{
    if (value > kUInt24Max)
        throw std::range_error("Value is too large for UInt24");
    PutValue({reinterpret_cast<const uint8_t*>(&value), kInt24Size}, offset);
}

size_t CBinaryBuffer::AppendUInt24(uint32_t value)
{
    return AppendBytes({reinterpret_cast<const uint8_t*>(&value), kInt24Size});
}

void CBinaryBuffer::ThrowInvalidIndex() const
{
    throw std::runtime_error(m_invalidIndexText);
}

void CBinaryBuffer::GetValue(size_t offset, std::span<uint8_t> value) const
{
    Read(offset, value);
    if (m_byteOrder == EByteOrder::BigEndian)
        std::ranges::reverse(value);
}

void CBinaryBuffer::PutValue(std::span<const uint8_t> value, size_t offset)
{
    PutBytes(value, offset);
    // Only the value just written is turned round: 0x010203 goes in as 03 02 01 and ends as 01 02
    // 03.
    if (m_byteOrder == EByteOrder::BigEndian)
        std::ranges::reverse(std::span(m_storage).subspan(offset, value.size()));
}
