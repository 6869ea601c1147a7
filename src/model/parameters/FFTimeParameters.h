// The FF time value, date and duration. Values may be used from any thread.
#pragma once

#include "model/parameters/TimeParameter.h"

// A 64-bit count of 1/32 ms since 1972, shown as a date and time. It is stored least significant byte
// first; GetValueData and SetTransmittedData speak the wire's order, most significant first.
class CFFTimeValueParameter final : public CPrimitiveParameter
{
public:
    // Its text is the signed count, with a "+" when it is not negative.
    class CFFTimeValueValueWrapper final : public CValueWrapper
    {
    public:
        CFFTimeValueValueWrapper(IVirtualMemory& memory, ParameterId id);

        std::wstring GetValueText() const override;
        void SetValueText(std::wstring_view text) override;
        uint64_t GetUInt64() const override;
        void SetUInt64(uint64_t value) override;
    };

    CFFTimeValueParameter(IVirtualMemory& memory, CSharedText name, ParameterId id);

    using CPrimitiveParameter::GetValueWrapper;
    CValueWrapper& GetValueWrapper() override { return m_value; }

    std::vector<uint8_t> GetValueData() const override;
    void SetTransmittedData(std::span<const uint8_t> bytes) override;
    std::wstring GetEngineeringValue() const override;
    InputResult SetFromEngineeringValue(std::wstring_view text) override;

private:
    CFFTimeValueValueWrapper m_value;
};

// The seven-octet date: "yyyy-mm-dd hh:mm:ss.mmm", the day of the week and the summer-time flag.
class CFFDateAndTimeParameter final : public CPrimitiveParameter
{
public:
    class CFFDateAndTimeValueWrapper final : public CValueWrapper
    {
    public:
        CFFDateAndTimeValueWrapper(IVirtualMemory& memory, ParameterId id);

        std::wstring GetValueText() const override;
        void SetValueText(std::wstring_view text) override;
    };

    CFFDateAndTimeParameter(IVirtualMemory& memory, CSharedText name, ParameterId id);

    using CPrimitiveParameter::GetValueWrapper;
    CValueWrapper& GetValueWrapper() override { return m_value; }

    InputResult SetFromEngineeringValue(std::wstring_view text) override;

private:
    CFFDateAndTimeValueWrapper m_value;
};

// The six-octet duration: "milliseconds-days".
class CFFDurationParameter final : public CPrimitiveParameter
{
public:
    class CFFDurationValueWrapper final : public CTimeParameter::CTimeValueWrapper
    {
    public:
        CFFDurationValueWrapper(IVirtualMemory& memory, ParameterId id);

        void SetValueText(std::wstring_view text) override;
    };

    CFFDurationParameter(IVirtualMemory& memory, CSharedText name, ParameterId id);

    using CPrimitiveParameter::GetValueWrapper;
    CValueWrapper& GetValueWrapper() override { return m_value; }

    InputResult SetFromEngineeringValue(std::wstring_view text) override;

private:
    CFFDurationValueWrapper m_value;
};
