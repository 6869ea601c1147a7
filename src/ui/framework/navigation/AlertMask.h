// The alertStatus attribute of a navigation entry is a mask of conditions, of which the entry shows the gravest.
#pragma once

#include <cstdint>

constexpr int AlertStatusOfMask(uint32_t mask)
{
    constexpr uint32_t kAlarmBits = 0x2 | 0x8;
    constexpr uint32_t kWarningBits = 0x1 | 0x4;
    constexpr int kAlarm = 3;
    constexpr int kWarning = 2;

    return mask & kAlarmBits ? kAlarm : mask & kWarningBits ? kWarning : 0;
}
