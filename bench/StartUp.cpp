/*
 * Times how long a DTM takes to start beside one other and beside 99 others, and works out the
 * memory for each. One frame stays open throughout; in each turn the others are added up to 100,
 * measured, and released again. The second DTM is held against empty COM calls, and the 100th
 * against the second.
 */
#include "bench/BareLoop.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"

#include <psapi.h>

#include <list>

using namespace host;

namespace {

// Few and many DTMs take turns, so that a change in the machine's pace strikes both.
constexpr int kTurns = 5;
constexpr int kRounds = 5;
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
    // Left empty at first, so that constructing the frame falls within the timed part, while
    // releasing it does not.
    std::optional<CFrame> frame;
    const double time = Time([&] { open(frame.emplace()); });
    frame->Release();
    return time;
}

void OpenNew(CFrame& frame)
{
    frame.OpenNew(kDeviceType);
}

void ReleaseAllButFirst(std::list<CFrame>& frames)
{
    for (; frames.size() > 1; frames.pop_back())
        frames.back().Release();
}

} // namespace

void MeasureStartUp()
{
    // Read before the first frame exists, so that the later difference covers all 100 DTMs.
    const double memoryBefore = PrivateMegabytes();
    std::list<CFrame> frames(1);
    OpenWithAddress(frames.front());
    const DataSet dataSet = frames.front().Save();

    Figure create{"create to Configured, second DTM", 1};
    Figure load{"load to Configured, second DTM", 1};
    Figure last{"create to Configured, 100th DTM", 1.2};
    double memory = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int round = 0; round < kRounds; ++round) {
            create.times.push_back(TimeStartUp(OpenNew));
            load.times.push_back(TimeStartUp([&](CFrame& frame) { frame.Open(dataSet); }));
            create.floors.push_back(TimeEmptyCalls(kEmptyCalls));
        }
        // Stops at 99, so that the one which TimeStartUp adds for a moment is the 100th.
        while (frames.size() < kManyDtms - 1)
            OpenNew(frames.emplace_back());
        for (int round = 0; round < kRounds; ++round)
            last.times.push_back(TimeStartUp(OpenNew));
        // This one stays open, so that the memory is read with 100 DTMs and can be divided by 100
        // below. The highest reading of the turns counts.
        OpenNew(frames.emplace_back());
        memory = std::max(memory, PrivateMegabytes() - memoryBefore);
        ReleaseAllButFirst(frames);
    }
    frames.front().Release();

    load.floors = create.floors;
    // With a target of 1.2, the 98 further DTMs may make a start at most a fifth slower.
    last.floors = create.times;
    Print(create);
    Print(load);
    Print(last);
    PrintSize("private memory for each DTM, 100 open", memory / kManyDtms, 6);
}
