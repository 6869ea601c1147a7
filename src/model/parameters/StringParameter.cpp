#include "model/parameters/StringParameter.h"

#include "base/text/StringUtilities.h"
#include "model/parameters/StringEncoding.h"

#include <stdexcept>

using CStringUtilities::UpToFirstZero;

CStringValueWrapper::CStringValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type, uint32_t length)
    : CValueWrapper(memory, id, type, StringEncoding::Of(type).byteCount(length)), m_length(length)
{}

std::wstring CStringValueWrapper::GetValueText() const
{
    return StringEncoding::Of(GetValueType()).decode(GetCurrentBytes());
}

void CStringValueWrapper::SetValueText(std::wstring_view text)
{
    if (UpToFirstZero(text) == UpToFirstZero(GetValueText()))
        return;
    WriteBytes(0, StringEncoding::Of(GetValueType()).encode(text, m_length));
    if (GetValueType() != EValueType::EAscii)
        ReportChange();
}

CStringParameter::CStringParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type,
                                   uint32_t length)
    : CPrimitiveParameter(memory, name, id, type), m_value(memory, id, type, length),
      m_defaultText(std::wstring(StringEncoding::Of(type).defaultZeros * length, L'0'))
{
    if (type == EValueType::EOctetString)
        SetUnit(L"hex");
}

InputResult CStringParameter::SetFromEngineeringValue(std::wstring_view text)
{
    const StringEncoding& encoding = StringEncoding::Of(GetValueType());
    const std::wstring prepared = encoding.prepare(text);
    InputResult result = encoding.check(prepared, GetLength());
    if (result)
        m_value.SetValueText(prepared);
    return result;
}

void CStringParameter::SetDefaultText(std::wstring_view text)
{
    const StringEncoding& encoding = StringEncoding::Of(GetValueType());
    if (encoding.invalidDefault && !encoding.check(text, GetLength()))
        throw std::invalid_argument(encoding.invalidDefault);
    m_defaultText = text;
}

void CStringParameter::ApplyDefaultValue()
{
    if (!m_defaultText.IsEmpty())
        SetFromEngineeringValue(m_defaultText.Get());
}
