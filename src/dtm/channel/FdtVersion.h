// The FDT version that a parent channel reports when it connects.
#pragma once

#include <compare>
#include <cstdint>

struct FdtVersion
{
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t release = 0;
    uint32_t build = 0;

    auto operator<=>(const FdtVersion&) const = default;
};
