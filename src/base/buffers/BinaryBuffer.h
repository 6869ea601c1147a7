// A growable block of bytes whose values are addressed by offset, in either byte order. It takes no lock: its owner
// serialises access.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

enum class EByteOrder : int32_t
{
    LittleEndian = 0,
    BigEndian = 1,
};

class CBinaryBuffer
{
public:
    CBinaryBuffer() = default;
    // No moves: they would leave a length without storage behind.
    CBinaryBuffer(const CBinaryBuffer&) = default;
    CBinaryBuffer& operator=(const CBinaryBuffer&) = default;

    void Assign(const CBinaryBuffer& other);
    // Compares the content only, not the byte order or the capacity.
    bool operator==(const CBinaryBuffer& other) const;

    // Applies to later typed access; stored bytes are not converted.
    void SetByteOrder(EByteOrder order) { m_byteOrder = order; }
    EByteOrder GetByteOrder() const { return m_byteOrder; }

    size_t GetLength() const { return m_length; }
    size_t GetCapacity() const { return m_storage.size(); }
    bool IsEmpty() const { return m_length == 0; }
    // Valid until the buffer next grows.
    std::span<const uint8_t> GetBytes() const { return {m_storage.data(), m_length}; }
    std::wstring ToHexString() const;

    // Grows the storage with zeros and leaves the length alone. It never shrinks.
    void EnsureSize(size_t size);
    // Releases the storage.
    void Free();

    // Copies what lies between the offset and the end of the content and returns how many bytes that was. An offset
    // that is not inside the content throws std::runtime_error.
    size_t Read(size_t offset, std::span<uint8_t> destination) const;
    // Replace the content, or a part of it, with bytes as they are. The bytes must not lie in this buffer.
    void SetBytes(std::span<const uint8_t> bytes);
    void PutBytes(std::span<const uint8_t> bytes, size_t offset);
    // Appends the bytes as one value, so reversed in a big-endian buffer. Every append returns the value's offset.
    size_t AppendBytes(std::span<const uint8_t> bytes);

    // A value that runs past the end of the content is padded with zeros.
    template <class T>
    requires std::is_arithmetic_v<T> T Get(size_t offset)
    const
    {
        T value{};
        GetValue(offset, {reinterpret_cast<uint8_t*>(&value), sizeof value});
        return value;
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Put(T value, size_t offset) { PutValue({reinterpret_cast<const uint8_t*>(&value), sizeof value}, offset); }

    template <class T>
    size_t Append(T value)
    {
        const size_t offset = m_length;
        Put(value, offset);
        return offset;
    }

    int8_t GetInt8(size_t offset) const { return Get<int8_t>(offset); }
    void PutInt8(int8_t value, size_t offset) { Put(value, offset); }
    size_t AppendInt8(int8_t value) { return Append(value); }

    uint8_t GetUInt8(size_t offset) const { return Get<uint8_t>(offset); }
    void PutUInt8(uint8_t value, size_t offset) { Put(value, offset); }
    size_t AppendUInt8(uint8_t value) { return Append(value); }

    int16_t GetInt16(size_t offset) const { return Get<int16_t>(offset); }
    void PutInt16(int16_t value, size_t offset) { Put(value, offset); }
    size_t AppendInt16(int16_t value) { return Append(value); }

    uint16_t GetUInt16(size_t offset) const { return Get<uint16_t>(offset); }
    void PutUInt16(uint16_t value, size_t offset) { Put(value, offset); }
    size_t AppendUInt16(uint16_t value) { return Append(value); }

    int32_t GetInt32(size_t offset) const { return Get<int32_t>(offset); }
    void PutInt32(int32_t value, size_t offset) { Put(value, offset); }
    size_t AppendInt32(int32_t value) { return Append(value); }

    uint32_t GetUInt32(size_t offset) const { return Get<uint32_t>(offset); }
    void PutUInt32(uint32_t value, size_t offset) { Put(value, offset); }
    size_t AppendUInt32(uint32_t value) { return Append(value); }

    uint64_t GetUInt64(size_t offset) const { return Get<uint64_t>(offset); }
    void PutUInt64(uint64_t value, size_t offset) { Put(value, offset); }
    size_t AppendUInt64(uint64_t value) { return Append(value); }

    float GetFloat(size_t offset) const { return Get<float>(offset); }
    void PutFloat(float value, size_t offset) { Put(value, offset); }
    size_t AppendFloat(float value) { return Append(value); }

    double GetDouble(size_t offset) const { return Get<double>(offset); }
    void PutDouble(double value, size_t offset) { Put(value, offset); }
    size_t AppendDouble(double value) { return Append(value); }

    // A put throws std::range_error for a value that needs more than 24 bits; the append keeps the low 24.
    int32_t GetInt24(size_t offset) const;
    void PutInt24(int32_t value, size_t offset);
    uint32_t GetUInt24(size_t offset) const;
    void PutUInt24(uint32_t value, size_t offset);
    size_t AppendUInt24(uint32_t value);

protected:
    static constexpr int32_t kInt24Min = -0x800000;
    static constexpr int32_t kInt24Max = 0x7FFFFF;
    static constexpr uint32_t kUInt24Max = 0xFFFFFF;

    // A derived buffer reports a bad offset under its own name.
    explicit CBinaryBuffer(const char* invalidIndexText) : m_invalidIndexText(invalidIndexText) {}
    [[noreturn]] void ThrowInvalidIndex() const;

    std::vector<uint8_t> m_storage;
    size_t m_length = 0;

private:
    void GetValue(size_t offset, std::span<uint8_t> value) const;
    void PutValue(std::span<const uint8_t> value, size_t offset);

    EByteOrder m_byteOrder = EByteOrder::LittleEndian;
    const char* m_invalidIndexText = "Invalid index at CBinaryBuffer::Read";
};
