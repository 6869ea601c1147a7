// One value of the simulated module, held as the bytes that travel on the bus.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

enum class EEncoding
{
    Unsigned, // most significant byte first, as are the next two
    Signed,
    Float,
    Bits,   // bit 0 is the highest bit of the first byte
    Octets, // texts, times and raw bytes
};

struct Value
{
    EEncoding encoding;
    std::vector<uint8_t> bytes;
    bool writable = false;

    double Number() const;
    void SetNumber(double number);
    // Pads with blanks, as a fieldbus device does.
    void SetText(std::string_view text);
};

} // namespace host
