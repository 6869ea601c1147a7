// The byte buffer of the user interfaces: CBinaryBuffer with texts, hexadecimal input and OLE byte arrays. One thread
// at a time.
#pragma once

#include "base/buffers/BinaryBuffer.h"
#include "platform/Windows.h"

#include <comutil.h>
#include <oleauto.h>

#include <string_view>

class CBinaryData : public CBinaryBuffer
{
public:
    explicit CBinaryData(size_t capacity = 0);
    explicit CBinaryData(std::span<const uint8_t> bytes);

    // Null without storage.
    uint8_t* GetData() { return m_storage.empty() ? nullptr : m_storage.data(); }
    // Throws std::invalid_argument outside the content.
    uint8_t& operator[](size_t index);

    // Empties the content and zeroes the storage, which is kept and grown to the capacity.
    void Reset(size_t capacity = 0);
    // Takes the block over as the content.
    void Attach(std::vector<uint8_t> block);
    static void Reverse(std::span<uint8_t> bytes);

    float GetSingle(size_t offset) const { return GetFloat(offset); }
    void PutSingle(float value, size_t offset) { PutFloat(value, offset); }
    size_t AppendSingle(float value) { return AppendFloat(value); }

    // Both throw std::range_error for a value that needs more than 24 bits.
    size_t AppendInt24(int32_t value);
    size_t AppendUInt24(uint32_t value);

    // A text is a 32-bit count of code units, in the buffer's byte order, and the code units, always little-endian.
    std::wstring ReadString(size_t offset, size_t& consumed) const;
    // Returns the number of bytes written.
    size_t WriteString(std::wstring_view text, size_t offset);

    using CBinaryBuffer::ToHexString;
    // The count is clipped to the content.
    std::wstring ToHexString(size_t offset, size_t count) const;
    void FromHexString(std::wstring_view text, bool removeBlanks);

    // A variant holds VT_ARRAY | VT_UI1.
    _variant_t ToVariant() const;
    void FromVariant(const VARIANT& variant);
    // Copies as many bytes as the first dimension has elements; with none, the content stays.
    void FromSafeArray(SAFEARRAY* array);
};
