#include "base/text/NumberParser.h"

#include <charconv>
#include <string>

namespace {

constexpr int kLargestRadix = 36;

// Reads a text from the left. Past the end it sees zeros, so that looking ahead needs no checks.
class CCursor
{
public:
    explicit CCursor(std::wstring_view text) : m_text(text) {}

    size_t Position() const { return m_position; }
    void Skip(size_t count = 1) { m_position += count; }
    wchar_t Peek(size_t ahead = 0) const { return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : 0; }
    bool Sees(std::wstring_view characters, size_t ahead = 0) const
    {
        return characters.find(Peek(ahead)) != characters.npos;
    }

    // The value of a digit; too large for every radix when it is none.
    int Digit(size_t ahead = 0) const
    {
        const wchar_t character = Peek(ahead);
        if (character >= L'0' && character <= L'9')
            return character - L'0';
        if (character >= L'a' && character <= L'z')
            return character - L'a' + 10;
        if (character >= L'A' && character <= L'Z')
            return character - L'A' + 10;
        return kLargestRadix;
    }

    // Skips white space and the sign; true for a minus.
    bool TakeSign()
    {
        while (Sees(L" \t\n\v\f\r"))
            Skip();
        const bool negative = Peek() == L'-';
        if (Sees(L"+-"))
            Skip();
        return negative;
    }

    std::string TakeDecimalDigits()
    {
        std::string digits;
        for (; Digit() < 10; Skip())
            digits += static_cast<char>(Peek());
        return digits;
    }

private:
    std::wstring_view m_text;
    size_t m_position = 0;
};

int TakeRadixPrefix(CCursor& cursor, int radix)
{
    if ((radix == 0 || radix == 16) && cursor.Peek() == L'0' && cursor.Sees(L"xX", 1) && cursor.Digit(2) < 16) {
        cursor.Skip(2);
        return 16;
    }
    if (radix == 0)
        return cursor.Peek() == L'0' ? 8 : 10;
    return radix;
}

std::string TakeExponent(CCursor& cursor)
{
    const size_t firstDigit = cursor.Sees(L"+-", 1) ? 2 : 1;
    if (!cursor.Sees(L"eEdD") || cursor.Digit(firstDigit) >= 10)
        return "0";
    const std::string sign = cursor.Peek(1) == L'-' ? "-" : "";
    cursor.Skip(firstDigit);
    return sign + cursor.TakeDecimalDigits();
}

// Whether a number that no double holds is too large rather than too small.
bool IsHuge(const std::string& whole, const std::string& fraction, const std::string& exponent)
{
    const auto leadingZeros = static_cast<int64_t>((whole + fraction).find_first_not_of('0'));
    const int64_t power = ParseNumberPrefix<int32_t>(std::wstring(exponent.begin(), exponent.end())).value;
    return power + std::ssize(whole) - leadingZeros > 0;
}

} // namespace

NumberPrefix<uint64_t> ParseMagnitudePrefix(std::wstring_view text, int radix)
{
    CCursor cursor(text);
    NumberPrefix<uint64_t> number{.negative = cursor.TakeSign()};
    radix = TakeRadixPrefix(cursor, radix);
    if (radix < 2 || radix > kLargestRadix || cursor.Digit() >= radix)
        return {};
    constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
    for (int digit; (digit = cursor.Digit()) < radix; cursor.Skip()) {
        number.outOfRange = number.outOfRange || number.value > (kLargest - digit) / radix;
        number.value = number.outOfRange ? kLargest : number.value * radix + digit;
    }
    number.length = cursor.Position();
    return number;
}

NumberPrefix<double> ParseRealPrefix(std::wstring_view text)
{
    CCursor cursor(text);
    NumberPrefix<double> number{.negative = cursor.TakeSign()};
    const std::string whole = cursor.TakeDecimalDigits();
    std::string fraction;
    if (cursor.Peek() == L'.') {
        cursor.Skip();
        fraction = cursor.TakeDecimalDigits();
    }
    if (whole.empty() && fraction.empty())
        return {};
    const std::string exponent = TakeExponent(cursor);
    number.length = cursor.Position();

    const std::string plain = whole + '.' + fraction + 'e' + exponent;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), number.value).ec != std::errc{}) {
        number.outOfRange = true;
        number.value = IsHuge(whole, fraction, exponent) ? std::numeric_limits<double>::max() : 0.0;
    }
    if (number.negative)
        number.value = -number.value;
    return number;
}
