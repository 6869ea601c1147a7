// Enumerations (one value out of a list) and bit enumerations (a set of listed bits). Their text form
// is the decimal number, not the label. Values may be used from any thread.
#pragma once

#include "model/parameters/NumericValueWrapper.h"
#include "model/parameters/PrimitiveParameter.h"

#include <optional>

enum class EValueStatus : uint8_t
{
    Ok = 0,
    Warning = 1,
    Error = 2,
};

struct CPossibleEnumValue
{
    CPossibleEnumValue(uint32_t entryValue, CSharedText labelKey, CSharedText helpKey)
        : value(entryValue), label(labelKey), help(helpKey)
    {}

    const std::wstring& GetLabel() const { return label.Get(); }
    const std::wstring& GetHelp() const { return help.Get(); }

    uint32_t value;
    EValueStatus status = EValueStatus::Ok;
    CSharedText label;
    CSharedText help;
};

// What both families have: an unsigned value of 8 to 32 bits and a list of entries.
class CListedValueParameter : public CPrimitiveParameter
{
public:
    using CPrimitiveParameter::GetValueWrapper;
    CNumericValueWrapper& GetValueWrapper() override { return m_value; }

    // Whatever the width; the setter does not consult the list.
    uint32_t GetValue() const { return m_value.GetUInt32(); }
    void SetValue(uint32_t value) { m_value.Store(CutToWidth(value)); }

    // Uses a list that many parameters have in common, without copying it. The list must outlive the
    // parameter and its values must fit the width. Entries added later go into a private copy.
    void SharePossibleValues(std::span<const CPossibleEnumValue> entries);
    void AddPossibleValue(uint32_t value, CSharedText labelKey, CSharedText helpKey);
    void ClearPossibleValues() { SharePossibleValues({}); }

    std::span<const CPossibleEnumValue> GetPossibleValues() const { return m_entries; }
    size_t GetPossibleValueCount() const { return m_entries.size(); }
    std::optional<uint32_t> GetValueByIndex(size_t index) const;
    uint32_t GetPossibleValue(size_t index) const; // throws for a bad index

    // The first entry with the value answers; without one the key is "UNKNOWN_VALUE", the status Error.
    bool IsPossibleValue(uint32_t value) const { return Find(value) != nullptr; }
    const std::wstring& GetValueLabel(uint32_t value) const;
    const std::wstring& GetValueHelp(uint32_t value) const;
    EValueStatus GetValueStatus(uint32_t value) const;

    // Takes effect with ApplyDefaultValue.
    void SetDefaultValue(uint32_t value) { m_default = value; }

    // Chooses the control: 2 is an option control for an enumeration, 1 an LED for a bit enumeration.
    uint32_t GetPresentationValue() const { return m_presentation; }
    void SetPresentationValue(uint32_t value) { m_presentation = value; }

    InputResult SetFromEngineeringValue(std::wstring_view text) override;

protected:
    CListedValueParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type);

    const CPossibleEnumValue* Find(uint32_t value) const;
    std::optional<uint32_t> GetDefaultValue() const { return m_default; }

private:
    uint32_t CutToWidth(uint32_t value) const;

    CNumericValueWrapper m_value;
    std::span<const CPossibleEnumValue> m_entries;
    std::unique_ptr<std::vector<CPossibleEnumValue>> m_ownEntries;
    std::optional<uint32_t> m_default;
    uint32_t m_presentation = 0;
};

class CEnumParameter : public CListedValueParameter
{
public:
    const std::wstring& GetCurrentValueLabel() const { return GetValueLabel(GetValue()); }
    const std::wstring& GetCurrentValueHelp() const { return GetValueHelp(GetValue()); }

    // Also 0 when the value is not in the list.
    size_t GetCurrentValueIndex() const;

    // The default, else the first entry.
    void ApplyDefaultValue() override;

protected:
    using CListedValueParameter::CListedValueParameter;
};

class CBitEnumParameter : public CListedValueParameter
{
public:
    // The default, else 0.
    void ApplyDefaultValue() override { SetValue(GetDefaultValue().value_or(0)); }

protected:
    using CListedValueParameter::CListedValueParameter;
};

template <class Family, EValueType Type>
class CSizedEnumParameter final : public Family
{
public:
    CSizedEnumParameter(IVirtualMemory& memory, CSharedText name, ParameterId id) : Family(memory, name, id, Type) {}
};

using CEnum8Parameter = CSizedEnumParameter<CEnumParameter, EValueType::EEnum8>;
using CEnum16Parameter = CSizedEnumParameter<CEnumParameter, EValueType::EEnum16>;
using CEnum24Parameter = CSizedEnumParameter<CEnumParameter, EValueType::EEnum24>;
using CEnum32Parameter = CSizedEnumParameter<CEnumParameter, EValueType::EEnum32>;
using CBitEnum8Parameter = CSizedEnumParameter<CBitEnumParameter, EValueType::EBitEnum8>;
using CBitEnum16Parameter = CSizedEnumParameter<CBitEnumParameter, EValueType::EBitEnum16>;
using CBitEnum24Parameter = CSizedEnumParameter<CBitEnumParameter, EValueType::EBitEnum24>;
using CBitEnum32Parameter = CSizedEnumParameter<CBitEnumParameter, EValueType::EBitEnum32>;
