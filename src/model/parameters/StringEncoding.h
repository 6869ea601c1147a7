// How each of the five string types checks a text, turns it into bytes and shows those bytes again. Any thread.
#pragma once

#include "model/parameters/InputResult.h"
#include "model/parameters/ValueType.h"

#include <span>
#include <vector>

// The length is the parameter's: characters, bits or octets.
struct StringEncoding
{
    static const StringEncoding& Of(EValueType type);

    // Throws for a length that the type cannot have.
    uint32_t (*byteCount)(uint32_t length);

    // Brings a user's input into the form that `check` expects.
    std::wstring (*prepare)(std::wstring_view text);
    InputResult (*check)(std::wstring_view text, uint32_t length);

    // Always byteCount bytes; throws for a text that cannot be stored at all.
    std::vector<uint8_t> (*encode)(std::wstring_view text, uint32_t length);
    std::wstring (*decode)(std::span<const uint8_t> bytes);

    // The message for a default text that fails the check; null when any default will do.
    const char* invalidDefault;

    // The default text has this many "0" for each unit of the length.
    uint32_t defaultZeros;
};
