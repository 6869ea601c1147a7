#include "model/parameters/FmsBooleanParameter.h"

#include "base/text/NumberParser.h"
#include "model/parameters/NumericParameter.h"

namespace {

constexpr uint8_t kFalse = 0;
constexpr uint8_t kTrue = 0xFF;

} // namespace

CFmsBooleanParameter::CFmsBooleanParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CPrimitiveParameter(memory, name, id, EValueType::EBoolean), m_value(memory, id, EValueType::EUInt8)
{}

std::wstring CFmsBooleanParameter::GetEngineeringValue() const
{
    return m_value.GetUInt8() == kFalse ? L"false" : L"true";
}

InputResult CFmsBooleanParameter::SetFromEngineeringValue(std::wstring_view text)
{
    const auto number = TryParseNumber<uint8_t>(text);
    if (number != kFalse && number != kTrue)
        return InputResult::Refused(CNumericParameter::GetInvalidNumberText());
    m_value.SetUInt8(*number);
    return InputResult::Accepted();
}

void CFmsBooleanParameter::ApplyDefaultValue()
{
    m_value.SetUInt8(kFalse);
}
