#include "model/parameters/EnumParameter.h"

#include "base/text/NumberParser.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr wchar_t kInvalidValueKey[] = L"ENUMPARAMETER_INVALID_VALUE";

const std::wstring& UnknownValueKey()
{
    static const std::wstring key = L"UNKNOWN_VALUE";
    return key;
}

// Each family's four codes run from 8 to 32 bits, as those of the unsigned integers do.
EValueType StorageType(EValueType type)
{
    const EValueType first = type < EValueType::EBitEnum8 ? EValueType::EEnum8 : EValueType::EBitEnum8;
    return static_cast<EValueType>(static_cast<int>(EValueType::EUInt8) + static_cast<int>(type) -
                                   static_cast<int>(first));
}

} // namespace

CListedValueParameter::CListedValueParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type)
    : CPrimitiveParameter(memory, name, id, type, EWireOrder::Reversed), m_value(memory, id, StorageType(type))
{}

// The 24-bit types take 32-bit numbers and leave it to their wrapper to refuse what is too large.
uint32_t CListedValueParameter::CutToWidth(uint32_t value) const
{
    switch (m_value.GetValueType()) {
    case EValueType::EUInt8:
        return static_cast<uint8_t>(value);
    case EValueType::EUInt16:
        return static_cast<uint16_t>(value);
    default:
        return value;
    }
}

void CListedValueParameter::SharePossibleValues(std::span<const CPossibleEnumValue> entries)
{
    m_entries = entries;
    m_ownEntries.reset();
}

void CListedValueParameter::AddPossibleValue(uint32_t value, CSharedText labelKey, CSharedText helpKey)
{
    if (!m_ownEntries)
        m_ownEntries = std::make_unique<std::vector<CPossibleEnumValue>>(m_entries.begin(), m_entries.end());
    m_ownEntries->emplace_back(CutToWidth(value), labelKey, helpKey);
    m_entries = *m_ownEntries;
}

std::optional<uint32_t> CListedValueParameter::GetValueByIndex(size_t index) const
{
    return index < m_entries.size() ? std::optional(m_entries[index].value) : std::nullopt;
}

uint32_t CListedValueParameter::GetPossibleValue(size_t index) const
{
    if (index >= m_entries.size())
        throw std::runtime_error("Invalid index");
    return m_entries[index].value;
}

const CPossibleEnumValue* CListedValueParameter::Find(uint32_t value) const
{
    const auto entry = std::ranges::find(m_entries, value, &CPossibleEnumValue::value);
    return entry == m_entries.end() ? nullptr : &*entry;
}

const std::wstring& CListedValueParameter::GetValueLabel(uint32_t value) const
{
    const CPossibleEnumValue* entry = Find(value);
    return entry ? entry->GetLabel() : UnknownValueKey();
}

const std::wstring& CListedValueParameter::GetValueHelp(uint32_t value) const
{
    const CPossibleEnumValue* entry = Find(value);
    return entry ? entry->GetHelp() : UnknownValueKey();
}

EValueStatus CListedValueParameter::GetValueStatus(uint32_t value) const
{
    const CPossibleEnumValue* entry = Find(value);
    return entry ? entry->status : EValueStatus::Error;
}

InputResult CListedValueParameter::SetFromEngineeringValue(std::wstring_view text)
{
    if (text.empty())
        return InputResult::RefusedWithKey(L"ENUMPARAMETER_EMPTY_STRING");
    const auto number = TryParseNumber<uint32_t>(text);
    if (!number || CutToWidth(*number) != *number)
        return InputResult::RefusedWithKey(kInvalidValueKey);
    if (GetValueFamily(GetValueType()) == EValueFamily::Enum && GetValueLabel(*number) == UnknownValueKey())
        return InputResult::RefusedWithKey(L"ENUMPARAMETER_VALUE_NOT_DEFINED");
    if (!GetNumericType(m_value.GetValueType()).Holds(*number))
        return InputResult::RefusedWithKey(kInvalidValueKey);

    SetValue(*number);
    if (GetValueType() == EValueType::EEnum8)
        SetValueState(EValueState::Edited);
    return InputResult::Accepted();
}

size_t CEnumParameter::GetCurrentValueIndex() const
{
    const CPossibleEnumValue* entry = Find(GetValue());
    return entry ? static_cast<size_t>(entry - GetPossibleValues().data()) : 0;
}

void CEnumParameter::ApplyDefaultValue()
{
    if (const auto value = GetDefaultValue() ? GetDefaultValue() : GetValueByIndex(0))
        SetValue(*value);
}
