// The parser for all numbers in texts, free of the process locale. Any thread may call it.
//
// A number is optional white space, an optional sign, then digits. Integers take a radix of 2 to 36 (16 allows "0x"),
// or 0 to pick 16, 8 or 10 by the prefix. Reals are decimal, with '.' and an exponent marked by e, E, d or D; there is
// no infinity and no NaN. T is double or any integer type.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

inline constexpr char kInputIsEmpty[] = "Input is empty";
inline constexpr char kInputFormatIsNotValid[] = "Input format is not valid";
inline constexpr char kValueIsOutOfRange[] = "Value is out of range";

// The number at the start of a text.
template <class T>
struct NumberPrefix
{
    T value{};               // 0 without a number; the nearest limit when out of range
    size_t length = 0;       // characters used; 0 when the text does not start with a number
    bool negative = false;   // it has a minus sign
    bool outOfRange = false; // too large for T, or a real that underflows to zero
};

NumberPrefix<uint64_t> ParseMagnitudePrefix(std::wstring_view text, int radix);
NumberPrefix<double> ParseRealPrefix(std::wstring_view text);

// Lenient, as the C library is: never throws, ignores what follows, and negates an unsigned number in its own width.
template <class T>
requires std::integral<T> || std::same_as<T, double> NumberPrefix<T> ParseNumberPrefix(std::wstring_view text,
                                                                                       [[maybe_unused]] int radix = 10)
{
    if constexpr (std::same_as<T, double>) {
        return ParseRealPrefix(text);
    } else {
        using Limits = std::numeric_limits<T>;
        const auto [magnitude, length, negative, overflow] = ParseMagnitudePrefix(text, radix);
        const bool towardsMinimum = std::is_signed_v<T> && negative;
        if (overflow || magnitude > static_cast<uint64_t>(Limits::max()) + (towardsMinimum ? 1 : 0))
            return {towardsMinimum ? Limits::min() : Limits::max(), length, negative, true};
        return {static_cast<T>(negative ? 0 - magnitude : magnitude), length, negative, false};
    }
}

// Strict: the whole text is the number, it fits T, and an unsigned one has no minus sign. Else there is no value.
template <class T>
std::optional<T> TryParseNumber(std::wstring_view text, int radix = 10)
{
    const auto number = ParseNumberPrefix<T>(text, radix);
    if (text.empty() || number.length != text.size() || number.outOfRange || (std::is_unsigned_v<T> && number.negative))
        return std::nullopt;
    return number.value;
}

// As TryParseNumber, but says why not: std::invalid_argument for an empty text, else std::runtime_error.
template <class T>
T ParseNumber(std::wstring_view text, int radix = 10)
{
    if (text.empty())
        throw std::invalid_argument(kInputIsEmpty);
    const auto number = ParseNumberPrefix<T>(text, radix);
    if (number.length != text.size() || (std::is_unsigned_v<T> && number.negative))
        throw std::runtime_error(kInputFormatIsNotValid);
    if (number.outOfRange)
        throw std::runtime_error(kValueIsOutOfRange);
    return number.value;
}
