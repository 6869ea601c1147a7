// The identifier of a parameter: the block number in the top byte, the parameter index in the next
// and the member number in the low 16 bits. It converts freely to and from that 32-bit number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct ParameterId
{
    constexpr ParameterId() = default;
    constexpr ParameterId(uint32_t number) : value(number) {}

    // Member 0 is a simple parameter or a whole record, 1..n are the members of a record.
    constexpr ParameterId(uint32_t block, uint32_t index, uint32_t member = 0)
        : value((block & 0xFF) << 24 | (index & 0xFF) << 16 | (member & 0xFFFF))
    {}

    constexpr operator uint32_t() const { return value; }

    constexpr uint32_t Block() const { return value >> 24; }
    constexpr uint32_t Index() const { return value >> 16 & 0xFF; }
    constexpr uint32_t Member() const { return value & 0xFFFF; }
    constexpr ParameterId WithMember(uint32_t member) const { return {Block(), Index(), member}; }

    uint32_t value = 0;
};

// Given to parameters that have no address in the device, such as the variables of a method.
inline constexpr ParameterId kUnknownParameterId = 0xFFFFFFFF;

template <>
struct std::hash<ParameterId>
{
    size_t operator()(ParameterId id) const noexcept { return id.value; }
};
