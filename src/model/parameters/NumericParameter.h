// Integer and floating parameters. The engineering value, which users see and enter, is
// factor * (raw value + offset). Values may be used from any thread.
#pragma once

#include "model/parameters/NumericOptions.h"
#include "model/parameters/NumericValueWrapper.h"
#include "model/parameters/PrimitiveParameter.h"

#include <optional>

class CNumericParameter : public CPrimitiveParameter
{
public:
    using CPrimitiveParameter::GetValueWrapper;
    CNumericValueWrapper& GetValueWrapper() override { return m_value; }

    std::wstring GetEngineeringValue() const override;
    InputResult SetFromEngineeringValue(std::wstring_view text) override;

    // Like SetFromEngineeringValue, with scaling and range test, for a caller that has the number.
    InputResult SetFromNumber(double engineeringValue);

    // A default outside every range leaves the value as it is.
    void ApplyDefaultValue() override;

    double GetRawValue() const { return m_value.GetDouble(); }
    double ToEngineeringValue(double raw) const;
    double ToRawValue(double engineeringValue) const;
    std::wstring FormatEngineeringValue(double engineeringValue) const;

    const CNumericOptions& GetOptions() const { return *m_options; }
    void SetOptions(const CNumericOptions& options);
    const std::wstring& GetFormat() const { return GetOptions().format.Get(); }
    double GetFactor() const { return GetOptions().factor; }
    double GetOffset() const { return GetOptions().offset; }
    void SetFormat(std::wstring_view format);
    void SetEditFormat(std::wstring_view format);
    void SetFactor(double factor);
    void SetOffset(double offset);
    void SetDefaultValue(double engineeringValue);

    // Ranges bind what users enter, never a value from the device or from the typed setters.
    std::span<const CNumericRange> GetRanges() const { return GetOptions().ranges; }
    std::optional<CNumericRange> GetFirstRange() const;
    void AddRange(CNumericRange range);
    void AddRange(double lower, double upper) { AddRange({lower, upper}); }
    void SetRanges(std::vector<CNumericRange> ranges);

    // Throw for a position without a range, except that SetRangeMin starts an empty list.
    void SetRangeMin(double lower, size_t position = 0);
    void SetRangeMax(double upper, size_t position = 0);

    bool IsInRange(double raw) const;
    bool IsValueInRange() const { return IsInRange(GetRawValue()); }
    bool IsFullTypeRange() const;
    InputResult CheckValue();

    // The bounds of a range, or of the first one, as users see them.
    std::wstring GetMinText(const CNumericRange& range) const;
    std::wstring GetMaxText(const CNumericRange& range) const;
    std::wstring GetMinText() const { return GetMinText(GetFirstRange().value_or(CNumericRange())); }
    std::wstring GetMaxText() const { return GetMaxText(GetFirstRange().value_or(CNumericRange())); }
    std::wstring GetOutOfRangeText() const;
    static std::wstring GetInvalidNumberText();

protected:
    CNumericParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type);

private:
    template <class T>
    void SetOption(T CNumericOptions::*option, T value);
    // Answers the range that refuses the value, if there is one.
    std::optional<CNumericRange> Store(double engineeringValue);

    CNumericValueWrapper m_value;
    std::atomic<const CNumericOptions*> m_options;
};

// Adds access to the raw value in its own type, without scaling or range test.
template <EValueType Type, class T>
class CTypedNumericParameter final : public CNumericParameter
{
public:
    CTypedNumericParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
        : CNumericParameter(memory, name, id, Type)
    {}

    T GetValue() const { return static_cast<T>(GetRawValue()); }
    void SetValue(T value) { GetValueWrapper().Store(value); }
    void CopyValue(const CTypedNumericParameter& other) { SetValue(other.GetValue()); }

    void Increment() requires(Type == EValueType::EUInt32) { SetValue(GetValue() + 1); }
};

using CUInt8Parameter = CTypedNumericParameter<EValueType::EUInt8, uint8_t>;
using CUInt16Parameter = CTypedNumericParameter<EValueType::EUInt16, uint16_t>;
using CUInt24Parameter = CTypedNumericParameter<EValueType::EUInt24, uint32_t>;
using CUInt32Parameter = CTypedNumericParameter<EValueType::EUInt32, uint32_t>;
using CInt8Parameter = CTypedNumericParameter<EValueType::EInt8, int8_t>;
using CInt16Parameter = CTypedNumericParameter<EValueType::EInt16, int16_t>;
using CInt24Parameter = CTypedNumericParameter<EValueType::EInt24, int32_t>;
using CInt32Parameter = CTypedNumericParameter<EValueType::EInt32, int32_t>;
using CFloatParameter = CTypedNumericParameter<EValueType::EFloat, float>;
using CDoubleParameter = CTypedNumericParameter<EValueType::EDouble, double>;
