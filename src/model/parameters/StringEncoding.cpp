#include "model/parameters/StringEncoding.h"

#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "model/parameters/TranslatedError.h"

#include <algorithm>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kBitsPerByte = 8;

// Packed ASCII keeps six bits of each character, so four characters fill three bytes.
constexpr uint32_t kPackedBits = 6;
constexpr uint32_t kPackedMask = 0x3F;
constexpr uint32_t kGroupCharacters = 4;
constexpr uint32_t kGroupBytes = 3;

constexpr wchar_t kInvalidCharacterKey[] = L"FF_VISIBLE_STRING_PARAMETER_INVALID_FORMAT";

std::wstring Unchanged(std::wstring_view text)
{
    return std::wstring(text);
}

uint32_t OneBytePerUnit(uint32_t length)
{
    return length;
}

bool AllBetween(std::wstring_view text, wchar_t first, wchar_t last)
{
    return std::ranges::all_of(text, [=](wchar_t character) { return character >= first && character <= last; });
}

InputResult Verdict(bool lengthFits, uint32_t length, bool charactersFit, std::wstring_view characterKey)
{
    if (!lengthFits)
        return InputResult::Refused(
            Format(TranslateText(L"EDMERROR_ENGINEERING_VALUE_STRING_LENGTH_EXCEEDED"), length));
    return charactersFit ? InputResult::Accepted() : InputResult::RefusedWithKey(characterKey);
}

uint32_t PackedByteCount(uint32_t length)
{
    if (length % kGroupCharacters != 0)
        throw TranslatedError<std::range_error>(L"EDMERROR_INVALID_PACKED_ASCII_STRING_LENGTH");
    return length / kGroupCharacters * kGroupBytes;
}

std::wstring PreparePacked(std::wstring_view text)
{
    std::wstring prepared = CStringUtilities::ToUpper(text);
    prepared.resize((text.size() + kGroupCharacters - 1) / kGroupCharacters * kGroupCharacters, L' ');
    return prepared;
}

InputResult CheckPacked(std::wstring_view text, uint32_t length)
{
    return Verdict(text.size() <= length, length, AllBetween(text, L' ', L'_'),
                   L"EDMERROR_INVALID_PACKED_ASCII_STRING");
}

Bytes EncodePacked(std::wstring_view text, uint32_t length)
{
    Bytes bytes;
    uint32_t bits = 0;
    uint32_t pending = 0;
    for (size_t position = 0; position < length; ++position) {
        bits = bits << kPackedBits | ((position < text.size() ? text[position] : L' ') & kPackedMask);
        pending += kPackedBits;
        if (pending >= kBitsPerByte) {
            pending -= kBitsPerByte;
            bytes.push_back(static_cast<uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

std::wstring DecodePacked(std::span<const uint8_t> bytes)
{
    if (bytes.size() % kGroupBytes != 0)
        throw TranslatedError(L"EDMERROR_INVALID_PACKED_ASCII_ARRAY_LENGTH");
    const bool neverSet = std::ranges::all_of(bytes, [](uint8_t byte) { return byte == 0; });
    if (neverSet)
        return std::wstring(bytes.size() / kGroupBytes * kGroupCharacters, L'?');

    std::wstring text;
    uint32_t bits = 0;
    uint32_t pending = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << kBitsPerByte | byte;
        for (pending += kBitsPerByte; pending >= kPackedBits; pending -= kPackedBits) {
            const auto code = static_cast<wchar_t>(bits >> (pending - kPackedBits) & kPackedMask);
            text += code < L' ' ? static_cast<wchar_t>(L'@' + code) : code;
        }
    }
    return text;
}

InputResult CheckAscii(std::wstring_view text, uint32_t length)
{
    return Verdict(text.size() <= length, length, AllBetween(text, 0, UINT8_MAX), kInvalidCharacterKey);
}

InputResult CheckVisible(std::wstring_view text, uint32_t length)
{
    return Verdict(text.size() <= length, length, AllBetween(text, L' ', L'~'), kInvalidCharacterKey);
}

Bytes EncodeCharacters(std::wstring_view text, uint32_t length)
{
    if (!AllBetween(text, 0, UINT8_MAX))
        throw TranslatedError(kInvalidCharacterKey);
    Bytes bytes(text.begin(), text.end());
    bytes.resize(length);
    return bytes;
}

std::wstring DecodeVisible(std::span<const uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}

std::wstring DecodeAscii(std::span<const uint8_t> bytes)
{
    constexpr wchar_t kFiller = 0xFF;
    std::wstring text = DecodeVisible(bytes);
    std::erase(text, kFiller);
    return text;
}

uint32_t BitsByteCount(uint32_t length)
{
    return length / kBitsPerByte;
}

InputResult CheckBits(std::wstring_view text, uint32_t length)
{
    return Verdict(text.size() == length, length, AllBetween(text, L'0', L'1'), L"EDMERROR_INVALID_BIT_STRING_FORMAT");
}

Bytes EncodeBits(std::wstring_view text, uint32_t length)
{
    if (text.size() != length)
        throw TranslatedError(L"EDMERROR_ENGINEERING_VALUE_STRING_LENGTH_MISMATCH");
    Bytes bytes;
    for (size_t index = 0; index < BitsByteCount(length); ++index)
        bytes.push_back(CConversions::to_uint8(text.substr(index * kBitsPerByte, kBitsPerByte), 2));
    return bytes;
}

std::wstring DecodeBits(std::span<const uint8_t> bytes)
{
    std::wstring text;
    for (const uint8_t byte : bytes) {
        for (unsigned bit = 0x80; bit != 0; bit >>= 1)
            text += byte & bit ? L'1' : L'0';
    }
    return text;
}

InputResult CheckOctets(std::wstring_view text, uint32_t length)
{
    const bool allDigits = text.find_first_not_of(L"0123456789ABCDEF") == std::wstring_view::npos;
    return Verdict(text.size() == 2 * length, length, allDigits, L"FF_OCTET_PARAMETER_INVALID_FORMAT");
}

Bytes EncodeOctets(std::wstring_view text, uint32_t length)
{
    if (text.size() != 2 * length)
        throw std::runtime_error("Length of strings does not match.");
    return CConversions::to_byte_array(text);
}

std::wstring DecodeOctets(std::span<const uint8_t> bytes)
{
    return CConversions::to_hex_string(bytes);
}

// clang-format off
constexpr StringEncoding kPacked{PackedByteCount, PreparePacked, CheckPacked, EncodePacked, DecodePacked,
                                 "Not a valid packed ascii string", 0};
constexpr StringEncoding kAscii{OneBytePerUnit, Unchanged, CheckAscii, EncodeCharacters, DecodeAscii,
                                nullptr, 0};
constexpr StringEncoding kVisible{OneBytePerUnit, Unchanged, CheckVisible, EncodeCharacters, DecodeVisible,
                                  "Not a valid visible ff string", 0};
constexpr StringEncoding kBits{BitsByteCount, Unchanged, CheckBits, EncodeBits, DecodeBits,
                               "not a valid string for ff bit string", 1};
constexpr StringEncoding kOctets{OneBytePerUnit, CStringUtilities::ToUpper, CheckOctets, EncodeOctets, DecodeOctets,
                                 "not a valid ff octet string", 2};
// clang-format on

} // namespace

const StringEncoding& StringEncoding::Of(EValueType type)
{
    switch (type) {
    case EValueType::EPackedAscii:
        return kPacked;
    case EValueType::EAscii:
        return kAscii;
    case EValueType::EFFVisible:
        return kVisible;
    case EValueType::EBitString:
        return kBits;
    case EValueType::EOctetString:
        return kOctets;
    default:
        throw std::invalid_argument("Not a string value type");
    }
}
