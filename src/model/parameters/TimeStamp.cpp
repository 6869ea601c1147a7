#include "model/parameters/TimeStamp.h"

#include <atomic>
#include <ctime>

namespace {

std::atomic<int64_t (*)()> replacement = nullptr;

} // namespace

int64_t CurrentTimeStamp()
{
    const auto source = replacement.load();
    return source ? source() : _time64(nullptr);
}

void SetTimeStampSource(int64_t (*source)())
{
    replacement = source;
}
