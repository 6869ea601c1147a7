#include "base/text/Format.h"

#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"

#include <fmt/printf.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::wstring_view kFlags = L"-+ #0";
constexpr std::wstring_view kDigits = L"0123456789";
constexpr std::wstring_view kSizePrefixes[] = {L"I64", L"I32", L"ll", L"hh", L"l", L"h", L"L", L"w", L"z"};
constexpr std::wstring_view kSignedLetters = L"di";
constexpr std::wstring_view kUnsignedLetters = L"uoxX";
constexpr std::wstring_view kRealLetters = L"eEfFgG";
constexpr std::wstring_view kTextLetters = L"sS";

// A data file must not be able to ask for gigabytes of padding.
constexpr uint32_t kLargestField = 512;

bool IsOneOf(wchar_t letter, std::wstring_view letters)
{
    return letters.find(letter) != letters.npos;
}

std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters)
{
    const auto run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

struct Directive
{
    std::wstring_view flags;
    uint32_t width = 0;
    std::optional<uint32_t> precision;
    wchar_t letter = 0;

    template <class T>
    std::wstring Print(T value) const
    {
        std::wstring format = L"%" + std::wstring(flags);
        if (width > 0)
            format += std::to_wstring(width);
        if (precision)
            format += L"." + std::to_wstring(*precision);
        return fmt::sprintf(format + letter, value);
    }
};

// Takes the directive that follows a '%' off the text. Without one the text is left alone.
std::optional<Directive> TakeDirective(std::wstring_view& text)
{
    auto rest = text;
    Directive directive;
    directive.flags = TakeRun(rest, kFlags);
    directive.width = ParseNumberPrefix<uint32_t>(TakeRun(rest, kDigits)).value;
    if (rest.starts_with(L'.')) {
        rest.remove_prefix(1);
        directive.precision = ParseNumberPrefix<uint32_t>(TakeRun(rest, kDigits)).value;
    }
    const auto prefix = std::ranges::find_if(kSizePrefixes, [&](auto size) { return rest.starts_with(size); });
    if (prefix != std::end(kSizePrefixes))
        rest.remove_prefix(prefix->size());
    if (rest.empty() || !IsOneOf(rest.front(), L"diuoxXceEfFgGsS"))
        return std::nullopt;
    directive.letter = rest.front();
    text = rest.substr(1);
    return directive;
}

std::optional<std::wstring> Convert(const Directive& directive, FormatArgument::Integer number)
{
    if (IsOneOf(directive.letter, kSignedLetters))
        return directive.Print(number.is64Bit ? static_cast<int64_t>(number.bits) : static_cast<int32_t>(number.bits));
    if (IsOneOf(directive.letter, kUnsignedLetters))
        return directive.Print(number.is64Bit ? number.bits : static_cast<uint32_t>(number.bits));
    if (directive.letter == L'c')
        return Directive{{}, directive.width, {}, L'c'}.Print(static_cast<wchar_t>(number.bits));
    return std::nullopt;
}

std::optional<std::wstring> Convert(Directive directive, double number)
{
    if (!IsOneOf(directive.letter, kRealLetters))
        return std::nullopt;
    auto text = directive.Print(number);
    const size_t marker = text.find_first_of(L"eE");
    constexpr size_t kShortExponent = 3; // a sign and two digits
    if (marker == text.npos || text.find_last_of(kDigits) != marker + kShortExponent)
        return text;
    if (directive.width > 0) {
        --directive.width; // room for the third digit
        text = directive.Print(number);
    }
    return text.insert(text.find_first_of(L"eE") + 2, 1, L'0');
}

std::optional<std::wstring> Convert(const Directive& directive, std::wstring_view text)
{
    if (!IsOneOf(directive.letter, kTextLetters))
        return std::nullopt;
    std::wstring field(directive.precision ? text.substr(0, *directive.precision) : text);
    if (field.size() < directive.width)
        field.insert(IsOneOf(L'-', directive.flags) ? field.size() : 0, directive.width - field.size(), L' ');
    return field;
}

std::optional<std::wstring> Convert(const Directive& directive, std::string_view ansiText)
{
    return Convert(directive, CStringUtilities::FromAnsi(ansiText));
}

std::optional<std::wstring> Apply(const Directive& directive, const FormatArgument& argument)
{
    if (directive.width > kLargestField || directive.precision.value_or(0) > kLargestField)
        return std::nullopt;
    return std::visit([&](auto value) { return Convert(directive, value); }, argument.value);
}

} // namespace

std::wstring FormatList(std::wstring_view format, std::span<const FormatArgument> arguments)
{
    std::wstring result;
    size_t next = 0;
    for (size_t percent; (percent = format.find(L'%')) != format.npos;) {
        result += format.substr(0, percent);
        const auto source = format.substr(percent);
        format = source.substr(1);
        if (format.starts_with(L'%')) {
            result += L'%';
            format.remove_prefix(1);
            continue;
        }
        std::optional<std::wstring> field;
        if (const auto directive = TakeDirective(format); directive && next < arguments.size())
            field = Apply(*directive, arguments[next++]);
        result += field ? std::wstring_view(*field) : source.substr(0, source.size() - format.size());
    }
    return result += format;
}
