/*
 * Adds counted texts, checked 24-bit appends, hexadecimal input and OLE byte arrays to the storage
 * and length of the base class. Bounds are checked against m_length, not against the storage,
 * which may be larger. Hexadecimal text and SAFEARRAYs both end in SetBytes, so they replace the
 * content instead of adding to it.
 */
#include "base/buffers/BinaryData.h"

#include "base/text/Conversions.h"

#include <comdef.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr VARTYPE kByteArrayType = VT_ARRAY | VT_UI1;
constexpr size_t kCountSize = sizeof(uint32_t);

void Expect(HRESULT result, const char* function)
{
    // Stricter than FAILED: a success code other than S_OK also throws.
    if (result != S_OK)
        throw std::runtime_error(std::string("Failed call to ::") + function);
}

// A dimension without elements leaves the whole array without data, whatever the first one says.
bool HasEmptyDimension(const SAFEARRAY& array)
{
    const SAFEARRAYBOUND* bounds = array.rgsabound;
    return std::any_of(bounds, bounds + array.cDims, [](const SAFEARRAYBOUND& bound) { return bound.cElements == 0; });
}

} // namespace

CBinaryData::CBinaryData(size_t capacity) : CBinaryBuffer("Invalid index at CBinaryData::Read")
{
    EnsureSize(capacity);
}

// Delegates so that this constructor, too, gets the error text of this class.
CBinaryData::CBinaryData(std::span<const uint8_t> bytes) : CBinaryData()
{
    SetBytes(bytes);
}

uint8_t& CBinaryData::operator[](size_t index)
{
    // The limit is the length, so spare capacity cannot be reached here. The returned reference
    // dies when the storage grows.
    if (index >= m_length)
        throw std::invalid_argument("Invalid index at CBinaryData::operator[]");
    return m_storage[index];
}

void CBinaryData::Reset(size_t capacity)
{
    EnsureSize(capacity);
    // Clears the whole storage, not just the content, after it has grown. The length needs its own
    // reset because EnsureSize leaves it alone.
    std::ranges::fill(m_storage, 0);
    m_length = 0;
}

void CBinaryData::Attach(std::vector<uint8_t> block)
{
    m_storage = std::move(block);
    // Taken from m_storage because the block has been moved from by now.
    m_length = m_storage.size();
}

void CBinaryData::Reverse(std::span<uint8_t> bytes)
{
    std::ranges::reverse(bytes);
}

size_t CBinaryData::AppendInt24(int32_t value)
{
    if (value < kInt24Min || value > kInt24Max)
        throw std::range_error("Value is too large for an Int24");
    // Calls the base append on purpose: -1 becomes 0xFFFFFFFF, which the append of this class
    // would reject, while the base keeps the low 24 bits, 0xFFFFFF.
    return CBinaryBuffer::AppendUInt24(static_cast<uint32_t>(value));
}

size_t CBinaryData::AppendUInt24(uint32_t value)
{
    if (value > kUInt24Max)
        throw std::range_error("Value is too large for an UInt24");
    return CBinaryBuffer::AppendUInt24(value);
}

std::wstring CBinaryData::ReadString(size_t offset, size_t& consumed) const
{
    consumed = 0;
    const size_t count = GetUInt32(offset);
    const size_t available = m_length - offset;
    // GetUInt32 pads a count cut off by the end, so its four bytes are checked here. Dividing
    // keeps a huge count from overflowing: with 10 bytes available, (10 - 4) / 2 allows 3 code
    // units.
    if (available < kCountSize || count > (available - kCountSize) / sizeof(wchar_t))
        ThrowInvalidIndex();
    std::wstring text(count, L'\0');
    std::memcpy(text.data(), m_storage.data() + offset + kCountSize, count * sizeof(wchar_t));
    consumed = kCountSize + count * sizeof(wchar_t);
    return text;
}

size_t CBinaryData::WriteString(std::wstring_view text, size_t offset)
{
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(wchar_t));
    PutUInt32(static_cast<uint32_t>(text.size()), offset);
    PutBytes(bytes, offset + kCountSize);
    // "abc" gives 4 + 3 * 2 = 10, the same figure ReadString reports as consumed.
    return kCountSize + bytes.size();
}

std::wstring CBinaryData::ToHexString(size_t offset, size_t count) const
{
    if (offset > m_length)
        ThrowInvalidIndex();
    // Clipping by subtraction avoids an overflow of offset + count. With a length of 10, offset 8
    // and count 5 give 2 bytes; offset 10 gives none.
    return CConversions::to_hex_string(GetBytes().subspan(offset, std::min(count, m_length - offset)));
}

void CBinaryData::FromHexString(std::wstring_view text, bool removeBlanks)
{
    SetBytes(CConversions::to_byte_array(text, removeBlanks));
}

_variant_t CBinaryData::ToVariant() const
{
    _variant_t variant;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(m_length));
    if (!array)
        throw _com_error(E_OUTOFMEMORY);
    // From here on the variant owns the array and destroys it, also when a later step throws.
    variant.vt = kByteArrayType;
    variant.parray = array;
    std::ranges::copy(GetBytes(), static_cast<uint8_t*>(array->pvData));
    return variant;
}

void CBinaryData::FromVariant(const VARIANT& variant)
{
    if (variant.vt != kByteArrayType)
        throw std::invalid_argument("Variant does not contain a SAFEARRAY");
    // FromSafeArray keeps the old content when the array has no elements, so it is released first
    // to let an empty array give an empty buffer.
    Free();
    FromSafeArray(variant.parray);
}

void CBinaryData::FromSafeArray(SAFEARRAY* array)
{
    if (!array)
        throw std::invalid_argument("Pointer to SAFEARRAY is NULL");
    LONG lower = 0;
    LONG upper = 0;
    void* data = nullptr;
    Expect(SafeArrayGetLBound(array, 1, &lower), "SafeArrayGetLBound");
    Expect(SafeArrayGetUBound(array, 1, &upper), "SafeArrayGetUBound");
    Expect(SafeArrayAccessData(array, &data), "SafeArrayAccessData");
    // Ends the access on every way out, including a throwing SetBytes. The array itself stays with
    // the caller.
    const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayUnaccessData)> access(array, SafeArrayUnaccessData);
    // Both bounds are inclusive: 3 to 7 is 5 elements. The sum is done in 64 bits because the full
    // LONG range has more elements than a LONG can hold.
    const int64_t count = int64_t{upper} - lower + 1;
    if (count > 0 && !HasEmptyDimension(*array))
        SetBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(count)});
}
