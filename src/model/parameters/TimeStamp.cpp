#include "model/parameters/TimeStamp.h"

#include "platform/Windows.h"

#include <atomic>

namespace {

std::atomic<int64_t (*)()> replacement = nullptr;

// Every parameter asks when it is created, and the C library's time() can cost more than all the rest of that.
int64_t SystemSeconds()
{
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;

    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return (int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) / kTicksPerSecond - kSecondsFrom1601To1970;
}

} // namespace

int64_t CurrentTimeStamp()
{
    const auto source = replacement.load();
    return source ? source() : SystemSeconds();
}

void SetTimeStampSource(int64_t (*source)())
{
    replacement = source;
}
