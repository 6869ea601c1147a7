// The answer to a value that was entered or checked.
#pragma once

#include <string>
#include <string_view>

struct InputResult
{
    static InputResult Accepted() { return {true, {}}; }
    static InputResult Refused(std::wstring errorText) { return {false, std::move(errorText)}; }

    // Refused with the language text of the key.
    static InputResult RefusedWithKey(std::wstring_view key);

    explicit operator bool() const { return accepted; }

    bool accepted = false;
    std::wstring errorText;
};
