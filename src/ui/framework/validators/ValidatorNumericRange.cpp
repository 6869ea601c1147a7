#include "ui/framework/validators/ValidatorNumericRange.h"

#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"

template <class Number>
bool CRangeValidator<Number>::Validate(std::wstring_view value)
{
    m_message.clear();
    const std::optional<Number> number = TryParseNumber<Number>(value);
    if (!number)
        return Fail(std::integral<Number> ? EText::NotAWholeNumber : EText::NotAFloatingNumber);
    if (*number < m_minimum || *number > m_maximum)
        return Fail(EText::NumberOutOfRange, {{L"{min}", m_minimum}, {L"{max}", m_maximum}});
    if constexpr (std::integral<Number>) {
        if (m_step > 0 && *number % m_step != 0)
            return Fail(EText::NotDivisible, {{L"{step}", m_step}});
    }
    return true;
}

template <class Number>
bool CRangeValidator<Number>::Fail(EText reason,
                                   std::initializer_list<std::pair<std::wstring_view, Number>> placeholders)
{
    if (m_texts)
        m_message = m_texts->GetText(reason);
    for (const auto& [placeholder, number] : placeholders)
        m_message = CStringUtilities::ReplaceFirst(m_message, placeholder, CConversions::to_string(number));
    return false;
}

template class CRangeValidator<int64_t>;
template class CRangeValidator<uint64_t>;
template class CRangeValidator<double>;
