#include "base/text/Conversions.h"

#include "base/text/Format.h"

#include <algorithm>
#include <array>

namespace CConversions {
namespace {

constexpr std::wstring_view kHexDigits = L"0123456789ABCDEF";
constexpr uint8_t kNoDigit = 0xFF;

constexpr auto kHexValues = [] {
    std::array<uint8_t, 128> values;
    values.fill(kNoDigit);
    for (uint8_t value = 0; value < kHexDigits.size(); ++value)
        values[kHexDigits[value]] = values["0123456789abcdef"[value]] = value;
    return values;
}();

uint8_t HexValue(wchar_t character)
{
    return character < kHexValues.size() ? kHexValues[character] : kNoDigit;
}

uint8_t DecodePair(std::wstring_view pair)
{
    const uint8_t high = HexValue(pair[0]);
    const uint8_t low = HexValue(pair[1]);
    if (high != kNoDigit && low != kNoDigit)
        return static_cast<uint8_t>(high << 4 | low);
    // A single digit may be padded with white space or a plus sign; anything else throws.
    return ParseNumber<uint8_t>(pair, 16);
}

bool ParseTruth(std::wstring_view text, std::wstring_view yes, std::wstring_view no)
{
    if (text == L"1" || text == yes)
        return true;
    if (text.empty() || text == L"0" || text == no)
        return false;
    throw std::runtime_error(kInputFormatIsNotValid);
}

template <class T>
T ParseStart(std::wstring_view text, std::wstring_view& rest, int radix)
{
    if (text.empty())
        throw std::invalid_argument(kInputIsEmpty);
    const auto number = ParseNumberPrefix<T>(text, radix);
    rest = text.substr(number.length);
    if (number.length == 0)
        throw std::runtime_error(kInputFormatIsNotValid);
    if (number.outOfRange)
        throw std::runtime_error(kValueIsOutOfRange);
    return number.value;
}

} // namespace

std::wstring to_string(std::wstring_view text)
{
    return std::wstring(text);
}

std::wstring to_string(VariantBool value)
{
    return to_bool(value.value) ? L"VARIANT_TRUE" : L"VARIANT_FALSE";
}

std::wstring to_string(double value)
{
    return Format(L"%.18g", value);
}

std::wstring to_string(double value, int decimals)
{
    constexpr int kMostDecimals = 340; // enough for the smallest double
    return Format(Format(L"%%.%df", std::clamp(decimals, 0, kMostDecimals)), value);
}

std::wstring to_string(const SYSTEMTIME* time)
{
    if (!time)
        throw std::invalid_argument(kInputIsEmpty);
    return Format(L"%04u-%02u-%02uT%02u:%02u:%02u.%03u", time->wYear, time->wMonth, time->wDay, time->wHour,
                  time->wMinute, time->wSecond, time->wMilliseconds);
}

std::wstring to_ip_address_string(uint32_t address)
{
    return Format(L"%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
}

std::wstring to_hex_string(std::span<const uint8_t> bytes)
{
    std::wstring text(bytes.size() * 2, L'0');
    auto digit = text.begin();
    for (const uint8_t byte : bytes) {
        *digit++ = kHexDigits[byte >> 4];
        *digit++ = kHexDigits[byte & 0x0F];
    }
    return text;
}

std::wstring to_hex_string(const uint8_t* bytes, size_t count)
{
    if ((bytes == nullptr) != (count == 0))
        throw std::invalid_argument("Input values are inconsistent");
    return to_hex_string(std::span(bytes, count));
}

std::vector<uint8_t> to_byte_array(std::wstring_view hexText, bool removeBlanks)
{
    if (removeBlanks)
        return to_byte_array(remove_blanks(hexText), false);
    if (hexText.size() % 2 != 0)
        throw std::invalid_argument("Invalid argument at CConversions::to_byte_array");
    std::vector<uint8_t> bytes(hexText.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = DecodePair(hexText.substr(2 * i, 2));
    return bytes;
}

std::wstring remove_blanks(std::wstring_view text)
{
    std::wstring result(text.substr(0, text.find(L'\0')));
    std::erase(result, L' ');
    return result;
}

VARIANT_BOOL to_variant_bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

bool to_bool(VARIANT_BOOL value)
{
    return value == VARIANT_TRUE;
}

bool to_bool(std::wstring_view text)
{
    return ParseTruth(text, L"true", L"false");
}

BOOL to_BOOL(std::wstring_view text)
{
    return ParseTruth(text, L"TRUE", L"FALSE") ? TRUE : FALSE;
}

int8_t to_int8(std::wstring_view text, int radix)
{
    return ParseNumber<int8_t>(text, radix);
}

int16_t to_int16(std::wstring_view text, int radix)
{
    return ParseNumber<int16_t>(text, radix);
}

int32_t to_int32(std::wstring_view text, int radix)
{
    return ParseNumber<int32_t>(text, radix);
}

int32_t to_long(std::wstring_view text, int radix)
{
    return ParseNumber<int32_t>(text, radix);
}

int64_t to_int64(std::wstring_view text)
{
    return ParseNumber<int64_t>(text);
}

uint8_t to_uint8(std::wstring_view text, int radix)
{
    return ParseNumber<uint8_t>(text, radix);
}

uint16_t to_uint16(std::wstring_view text, int radix)
{
    return ParseNumber<uint16_t>(text, radix);
}

uint32_t to_uint32(std::wstring_view text, int radix)
{
    return ParseNumber<uint32_t>(text, radix);
}

uint32_t to_ulong(std::wstring_view text, int radix)
{
    return ParseNumber<uint32_t>(text, radix);
}

uint64_t to_uint64(std::wstring_view text)
{
    return ParseNumber<uint64_t>(text);
}

double to_double(std::wstring_view text)
{
    return ParseNumber<double>(text);
}

int32_t to_long(std::wstring_view text, std::wstring_view& rest, int radix)
{
    return ParseStart<int32_t>(text, rest, radix);
}

double to_double(std::wstring_view text, std::wstring_view& rest)
{
    return ParseStart<double>(text, rest, 10);
}

} // namespace CConversions
