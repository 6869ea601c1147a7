// The clock that stamps parameter values and tells their age. Any thread.
#pragma once

#include <cstdint>

// Whole seconds since 1970-01-01 UTC.
int64_t CurrentTimeStamp();

// Replaces the clock; null brings the system clock back.
void SetTimeStampSource(int64_t (*source)());
