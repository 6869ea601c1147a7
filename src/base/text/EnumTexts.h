// Tables that pair the values of an enumeration with their fixed texts. Texts are compared exactly. Any thread.
//
//     constexpr EnumText<EColor> kColors[] = {{EColor::Red, L"red"}, {EColor::Green, L"green"}};
//     EnumToText(kColors, color);
//     TextToEnum(kColors, text, EColor::Red);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class Enum>
struct EnumText
{
    Enum value;
    std::wstring_view text;
};

template <class Enum, size_t Size>
std::wstring EnumToText(const EnumText<Enum> (&table)[Size], std::type_identity_t<Enum> value,
                        std::wstring_view fallback = {})
{
    for (const auto& row : table)
        if (row.value == value)
            return std::wstring(row.text);
    return std::wstring(fallback);
}

template <class Enum, size_t Size>
constexpr std::optional<Enum> FindEnum(const EnumText<Enum> (&table)[Size], std::wstring_view text)
{
    for (const auto& row : table)
        if (row.text == text)
            return row.value;
    return std::nullopt;
}

template <class Enum, size_t Size>
constexpr Enum TextToEnum(const EnumText<Enum> (&table)[Size], std::wstring_view text,
                          std::type_identity_t<Enum> fallback)
{
    return FindEnum(table, text).value_or(fallback);
}
