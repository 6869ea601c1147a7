/*
 * Converts between a number and its bytes on the bus one bit at a time, so that a single pair of
 * loops serves both orders of counting bits.
 */
#include "host/simulator/module/Value.h"

#include <algorithm>
#include <bit>

namespace host {

namespace {

// The place in the number of a bit on the wire, where bits are counted in the order in which they are sent.
size_t PlaceOf(const Value& value, size_t bit)
{
    return value.encoding == EEncoding::Bits ? bit : 8 * value.bytes.size() - 1 - bit;
}

uint8_t MaskOf(size_t bit)
{
    return 0x80 >> bit % 8;
}

} // namespace

double Value::Number() const
{
    const size_t width = 8 * bytes.size();
    uint64_t raw = 0;
    for (size_t bit = 0; bit < width; ++bit)
        raw |= uint64_t{(bytes[bit / 8] & MaskOf(bit)) != 0} << PlaceOf(*this, bit);
    if (encoding == EEncoding::Float)
        return std::bit_cast<float>(static_cast<uint32_t>(raw));
    // Moving the sign bit to the top and back extends it: FF FE in two bytes gives -2. This needs
    // a width of 8 to 64 bits.
    if (encoding == EEncoding::Signed)
        return static_cast<double>(static_cast<int64_t>(raw << (64 - width)) >> (64 - width));
    return static_cast<double>(raw);
}

void Value::SetNumber(double number)
{
    // The step through int64_t gives negative numbers their two's complement and drops fractions.
    // Bits beyond the width are lost, so 256 in one byte becomes 0.
    const uint64_t raw = encoding == EEncoding::Float ? std::bit_cast<uint32_t>(static_cast<float>(number))
                                                      : static_cast<uint64_t>(static_cast<int64_t>(number));
    std::ranges::fill(bytes, 0);
    for (size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
        if (raw >> PlaceOf(*this, bit) & 1)
            bytes[bit / 8] |= MaskOf(bit);
    }
}

void Value::SetText(std::string_view text)
{
    std::ranges::fill(bytes, ' ');
    std::ranges::copy(text.substr(0, bytes.size()), bytes.begin());
}

} // namespace host
