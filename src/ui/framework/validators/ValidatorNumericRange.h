// Accepts a number between two bounds, both included. A whole number may also have to be a multiple of a step, which
// counts from 0 and not from the minimum. Thread of the control.
#pragma once

#include "ui/framework/texts/ITextResource.h"
#include "ui/framework/validators/IValidator.h"

#include <initializer_list>
#include <utility>

template <class Number>
class CRangeValidator : public IValidator
{
public:
    // A step of 0 or less is none. The texts outlive the validator; without them its messages are empty.
    CRangeValidator(Number minimum, Number maximum, Number step, const ITextResource* texts)
        : m_minimum(minimum), m_maximum(maximum), m_step(step), m_texts(texts)
    {}

    bool Validate(std::wstring_view value) override;
    std::wstring GetErrorMessage() const override { return m_message; }

private:
    bool Fail(EText reason, std::initializer_list<std::pair<std::wstring_view, Number>> placeholders = {});

    const Number m_minimum;
    const Number m_maximum;
    const Number m_step;
    const ITextResource* const m_texts;
    std::wstring m_message;
};

using CValidatorNumericRange = CRangeValidator<int64_t>;
using CValidatorNumericRangeUnsigned = CRangeValidator<uint64_t>;
using CValidatorNumericRange_double = CRangeValidator<double>;
