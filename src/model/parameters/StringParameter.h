// Parameters of fixed size that are read and written as text: packed ASCII, ASCII, FF visible strings,
// bit strings and octet strings. Values may be used from any thread.
#pragma once

#include "model/parameters/PrimitiveParameter.h"

class CStringValueWrapper final : public CValueWrapper
{
public:
    CStringValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type, uint32_t length);

    uint32_t GetLength() const { return m_length; }

    // The text of an ASCII or visible string includes its zero bytes; a byte b is the character U+00bb.
    std::wstring GetValueText() const override;
    void SetValueText(std::wstring_view text) override;

private:
    uint32_t m_length;
};

class CStringParameter : public CPrimitiveParameter
{
public:
    using CPrimitiveParameter::GetValueWrapper;
    CStringValueWrapper& GetValueWrapper() override { return m_value; }

    // In characters; for a bit string in bits, for an octet string in octets.
    uint32_t GetLength() const { return m_value.GetLength(); }

    InputResult SetFromEngineeringValue(std::wstring_view text) override;

    // Throws std::invalid_argument for a text that the type cannot hold.
    void SetDefaultText(std::wstring_view text);
    const std::wstring& GetDefaultText() const { return m_defaultText.Get(); }
    void ApplyDefaultValue() override;

protected:
    CStringParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type, uint32_t length);

private:
    CStringValueWrapper m_value;
    CSharedText m_defaultText;
};

template <EValueType Type>
class CTypedStringParameter final : public CStringParameter
{
public:
    CTypedStringParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, uint32_t length)
        : CStringParameter(memory, name, id, Type, length)
    {}
};

using CStringPackedAsciiParameter = CTypedStringParameter<EValueType::EPackedAscii>;
using CStringAsciiParameter = CTypedStringParameter<EValueType::EAscii>;
using CStringBitStringParameter = CTypedStringParameter<EValueType::EBitString>;
using COctetStringParameter = CTypedStringParameter<EValueType::EOctetString>;
using CStringFFVisibleParameter = CTypedStringParameter<EValueType::EFFVisible>;
