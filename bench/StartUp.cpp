#include "bench/BareLoop.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"

#include <psapi.h>

#include <list>

using namespace host;

namespace {

constexpr int kRounds = 21;
constexpr int kEmptyCalls = 500;
constexpr size_t kManyDtms = 100;

double PrivateMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage / 1e6;
}

// Starts one more DTM beside those that are open, and releases it again.
double TimeStartUp(const std::function<void(CFrame&)>& open)
{
    std::optional<CFrame> frame;
    const double time = Time([&] { open(frame.emplace()); });
    frame->Release();
    return time;
}

void OpenNew(CFrame& frame)
{
    frame.OpenNew(kDeviceType);
}

} // namespace

void MeasureStartUp()
{
    const double memoryBefore = PrivateMegabytes();
    std::list<CFrame> frames(1);
    OpenWithAddress(frames.front());
    const DataSet dataSet = frames.front().Save();

    Figure create{"create to Configured, second DTM", 1};
    Figure load{"load to Configured, second DTM", 1};
    for (int round = 0; round < kRounds; ++round) {
        create.times.push_back(TimeStartUp(OpenNew));
        load.times.push_back(TimeStartUp([&](CFrame& frame) { frame.Open(dataSet); }));
        create.floors.push_back(TimeEmptyCalls(kEmptyCalls));
    }
    load.floors = create.floors;
    Print(create);
    Print(load);

    while (frames.size() < kManyDtms - 1)
        OpenNew(frames.emplace_back());
    Figure last{"create to Configured, 100th DTM", 1.2, {}, create.times};
    for (int round = 0; round < kRounds; ++round)
        last.times.push_back(TimeStartUp(OpenNew));
    Print(last);

    OpenNew(frames.emplace_back());
    PrintSize("private memory for each DTM, 100 open", (PrivateMegabytes() - memoryBefore) / kManyDtms, 6);
    for (CFrame& frame : frames)
        frame.Release();
}
