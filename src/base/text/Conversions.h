// Values to text and back, in the forms that documents, settings and stored data sets use. Any thread may call them.
// Bad input throws std::invalid_argument or std::runtime_error with one of the texts of NumberParser.h.
#pragma once

#include "base/text/NumberParser.h"
#include "platform/Windows.h"

#include <wtypes.h>

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CConversions {

// VARIANT_BOOL is a plain short. The wrapper keeps a 16-bit number from being written as a truth value.
struct VariantBool
{
    VARIANT_BOOL value;
};

// Decimal; a bool gives "1" or "0", a char its number.
template <std::integral T>
std::wstring to_string(T value)
{
    return std::to_wstring(+value);
}
std::wstring to_string(std::wstring_view text);
std::wstring to_string(VariantBool value);           // "VARIANT_TRUE" or "VARIANT_FALSE"
std::wstring to_string(double value);                // "%.18g", which reads back to the same value
std::wstring to_string(double value, int decimals);  // fixed point
std::wstring to_string(const SYSTEMTIME* time);      // 2009-03-07T08:05:09.042
std::wstring to_ip_address_string(uint32_t address); // top byte first

// Two upper-case digits a byte. The second form refuses bytes without a count and a count without bytes.
std::wstring to_hex_string(std::span<const uint8_t> bytes);
std::wstring to_hex_string(const uint8_t* bytes, size_t count);
std::vector<uint8_t> to_byte_array(std::wstring_view hexText, bool removeBlanks = false);
std::wstring remove_blanks(std::wstring_view text);

VARIANT_BOOL to_variant_bool(bool value);
bool to_bool(VARIANT_BOOL value);     // true for -1 only
bool to_bool(std::wstring_view text); // "1", "true"; "0", "false", empty
BOOL to_BOOL(std::wstring_view text); // "1", "TRUE"; "0", "FALSE", empty

// The whole text is the number.
int8_t to_int8(std::wstring_view text, int radix = 10);
int16_t to_int16(std::wstring_view text, int radix = 10);
int32_t to_int32(std::wstring_view text, int radix = 10);
int32_t to_long(std::wstring_view text, int radix = 10);
int64_t to_int64(std::wstring_view text);
uint8_t to_uint8(std::wstring_view text, int radix = 10);
uint16_t to_uint16(std::wstring_view text, int radix = 10);
uint32_t to_uint32(std::wstring_view text, int radix = 10);
uint32_t to_ulong(std::wstring_view text, int radix = 10);
uint64_t to_uint64(std::wstring_view text);
double to_double(std::wstring_view text);

// The text starts with the number; `rest` receives what follows it.
int32_t to_long(std::wstring_view text, std::wstring_view& rest, int radix = 10);
double to_double(std::wstring_view text, std::wstring_view& rest);

} // namespace CConversions
