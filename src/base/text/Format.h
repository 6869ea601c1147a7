// The formatter for all printf-style texts, safe for formats that come from data files and free of the process locale.
// Any thread may call it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One argument of Format with its type kept. It refers to a text, it does not own it.
struct FormatArgument
{
    struct Integer
    {
        uint64_t bits;
        bool is64Bit;
    };

    template <std::integral T>
    FormatArgument(T number) : value(Integer{static_cast<uint64_t>(number), sizeof(T) == sizeof(uint64_t)})
    {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T number) : FormatArgument(static_cast<std::underlying_type_t<T>>(number))
    {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::wstring_view text) : value(text) {}
    FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}
    FormatArgument(std::string_view ansiText) : value(ansiText) {}
    FormatArgument(const char* ansiText) : value(std::string_view(ansiText ? ansiText : "")) {}

    std::variant<Integer, double, std::wstring_view, std::string_view> value;
};

std::wstring FormatList(std::wstring_view format, std::span<const FormatArgument> arguments);

// The n-th directive takes the n-th argument:
//   d i u o x X c   an integer or enumeration. As in C, the letter says whether it is read as signed; its width (32 or
//                   64 bits) is the argument's own, so size prefixes (h, l, ll, I64) are accepted and ignored
//   e E f F g G     a real; ties round to even and an exponent has three digits (1e+020)
//   s S             a wide or an ANSI text
// A directive that does not fit its argument, has none, or is not listed here ("%n", "%*d") stays as plain text.
template <class... Arguments>
std::wstring Format(std::wstring_view format, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}
