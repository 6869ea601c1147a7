// The typed window of one parameter onto the byte buffers of its memory. Any thread: each call takes
// the memory's lock.
#pragma once

#include "model/parameters/ParameterId.h"
#include "model/parameters/ValueType.h"

#include <mutex>
#include <span>
#include <string>
#include <vector>

class CBinaryBuffer;
class IVirtualMemory;

// Getters and setters work on the current value: the memory's edit copy while it has one, else the
// primary buffer. A setter that changes the value reports it to the memory. An accessor that does not
// suit the wrapper's type throws std::runtime_error.
class CValueWrapper
{
public:
    virtual ~CValueWrapper() = default;
    CValueWrapper(const CValueWrapper&) = delete;
    CValueWrapper& operator=(const CValueWrapper&) = delete;

    EValueType GetValueType() const { return m_type; }
    bool IsNumeric() const { return m_type < EValueType::EEnum8; }
    uint32_t GetOffset() const { return m_offset; }
    uint32_t GetSize() const { return m_size; }

    // The value's place in the primary buffer. Valid only while the memory's lock is held, or in a
    // memory that no other thread uses.
    std::span<uint8_t> GetValuePointer() const;

    // Copies of the stored bytes in the primary buffer, and of those of the current value.
    std::vector<uint8_t> GetAppliedBytes() const;
    std::vector<uint8_t> GetCurrentBytes() const;

    // Writes the first GetSize() bytes, in stored order, into both buffers and reports nothing.
    // Throws when there are fewer.
    void SetValueData(std::span<const uint8_t> bytes);

    // These compare the value in the primary buffer.
    bool Equals(const CValueWrapper& other) const;
    bool EqualsIn(const CBinaryBuffer& buffer) const;
    bool IsUnchanged() const;

    // The raw value as text. Numbers cannot be set this way; see SetFromEngineeringValue.
    virtual std::wstring GetValueText() const;
    virtual void SetValueText(std::wstring_view text);

    int8_t GetInt8() const { return static_cast<int8_t>(GetNumber(AsInt8)); }
    int16_t GetInt16() const { return static_cast<int16_t>(GetNumber(AsInt16)); }
    int32_t GetInt32() const { return static_cast<int32_t>(GetNumber(AsInt32)); }
    uint8_t GetUInt8() const { return static_cast<uint8_t>(GetNumber(AsUInt8)); }
    uint16_t GetUInt16() const { return static_cast<uint16_t>(GetNumber(AsUInt16)); }
    uint32_t GetUInt32() const { return static_cast<uint32_t>(GetNumber(AsUInt32)); }
    float GetFloat() const { return static_cast<float>(GetNumber(AsFloat)); }
    double GetDouble() const { return GetNumber(AsDouble); }

    void SetInt8(int8_t value) { SetNumber(AsInt8, value); }
    void SetInt16(int16_t value) { SetNumber(AsInt16, value); }
    void SetInt32(int32_t value) { SetNumber(AsInt32, value); }
    void SetUInt8(uint8_t value) { SetNumber(AsUInt8, value); }
    void SetUInt16(uint16_t value) { SetNumber(AsUInt16, value); }
    void SetUInt32(uint32_t value) { SetNumber(AsUInt32, value); }
    void SetFloat(float value) { SetNumber(AsFloat, value); }
    void SetDouble(double value) { SetNumber(AsDouble, value); }

    virtual uint64_t GetUInt64() const;
    virtual void SetUInt64(uint64_t value);

    // The millisecond part and the day part of a six-byte time.
    virtual uint32_t GetTime32() const;
    virtual void SetTime32(uint32_t milliseconds);
    virtual uint16_t GetTime16() const;
    virtual void SetTime16(uint16_t days);

    // The numeric accessors as flags, so that a type can list those it answers.
    enum EAccessor : uint8_t
    {
        AsInt8 = 0x01,
        AsInt16 = 0x02,
        AsInt32 = 0x04,
        AsUInt8 = 0x08,
        AsUInt16 = 0x10,
        AsUInt32 = 0x20,
        AsFloat = 0x40,
        AsDouble = 0x80,
    };

protected:
    // Reserves the value's bytes, all zero, at the end of the memory's primary buffer. Values thus lie
    // packed in the order of their creation, which is the format of the stored data set.
    CValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type, uint32_t size);

    virtual double GetNumber(EAccessor accessor) const;
    virtual void SetNumber(EAccessor accessor, double value);
    [[noreturn]] static void ThrowUnsupported();

    // A part of the current value as a number, in the buffer's byte order. The writers report nothing.
    uint64_t ReadUnsigned(uint32_t position, uint32_t width) const;
    void WriteUnsigned(uint32_t position, uint32_t width, uint64_t value);
    std::vector<uint8_t> ReadBytes(uint32_t position, uint32_t count) const;
    void WriteBytes(uint32_t position, std::span<const uint8_t> bytes);
    void ReportChange();
    std::recursive_mutex& GetLock() const;

private:
    void CheckPart(uint32_t position, size_t count) const;
    std::span<const uint8_t> BytesIn(const CBinaryBuffer& buffer) const;

    IVirtualMemory& m_memory;
    ParameterId m_id;
    uint32_t m_offset = 0;
    uint32_t m_size;
    EValueType m_type;
};
