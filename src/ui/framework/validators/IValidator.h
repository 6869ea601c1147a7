// Checks what the user has entered in a control. Thread of the control.
#pragma once

#include <string>
#include <string_view>

class IValidator
{
public:
    virtual ~IValidator() = default;

    virtual bool Validate(std::wstring_view value) = 0;
    // Why the last value failed, in the user's language. Empty after a valid one.
    virtual std::wstring GetErrorMessage() const = 0;
};
