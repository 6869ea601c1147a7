// A six-byte time: milliseconds, then days since 1984-01-01 local time. Values may be used from any
// thread.
#pragma once

#include "model/parameters/PrimitiveParameter.h"

enum class ETimeMode : uint8_t
{
    DateAndTime = 0,
    TimeOfDay = 1,
    Duration = 2,
};

struct DayTime
{
    static constexpr int64_t kMaxDays = 0xFFFF;

    uint32_t milliseconds = 0;
    uint16_t days = 0;

    bool operator==(const DayTime&) const = default;
};

class CTimeParameter final : public CPrimitiveParameter
{
public:
    class CTimeValueWrapper : public CValueWrapper
    {
    public:
        CTimeValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type);

        std::wstring GetValueText() const override;
        uint32_t GetTime32() const override;
        void SetTime32(uint32_t milliseconds) override;
        uint16_t GetTime16() const override;
        void SetTime16(uint16_t days) override;

        // Both parts at once, so that no other thread sees one without the other.
        DayTime GetTime() const;
        void SetTime(DayTime time);
    };

    CTimeParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, ETimeMode mode);

    using CPrimitiveParameter::GetValueWrapper;
    CValueWrapper& GetValueWrapper() override { return m_value; }

    std::wstring GetEngineeringValue() const override;
    InputResult SetFromEngineeringValue(std::wstring_view text) override;
    void ApplyDefaultValue() override;

private:
    CTimeValueWrapper m_value;
    ETimeMode m_mode;
};
