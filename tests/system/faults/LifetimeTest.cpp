// DTMs come and go in a frame that runs for months; none may leave anything behind.
#include "tests/system/faults/Rounds.h"
#include "tests/system/faults/Session.h"

#include <malloc.h>
#include <tlhelp32.h>

#include <numeric>

namespace {

// Wine never closes the pipe of an apartment that has marshalled an object, and its MSXML and RPC lose a few blocks.
constexpr int kWineHandlesPerApartment = 2;
constexpr int64_t kWineBytesPerRound = 6 * 1024;
// Less than one handle, or the smallest block, in every round. A lock gets its handle when it is first fought over.
constexpr int kHandleSlack = 5;
constexpr int64_t kOwnHeapSlack = 100;
// OLE keeps freed texts for reuse, and heaps keep freed pages.
constexpr int64_t kTextCacheSlack = 32 * 1024;
constexpr int64_t kPrivateSlack = 4 * 1024 * 1024;

struct Usage
{
    int threads;
    int handles;
    int64_t ownHeapBytes; // what C++ allocates, in the DTM and here
    int64_t allHeapBytes;
    int64_t privateBytes;
};

int CountThreads()
{
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (bool more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

// Wine's GetProcessHandleCount always answers 0. Handles are multiples of four, and the lowest free one is used.
int CountHandles()
{
    constexpr int kLongestGap = 256;
    int count = 0;
    for (uintptr_t value = 4, gap = 0; gap < kLongestGap; value += 4) {
        DWORD flags = 0;
        gap = GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 0 : gap + 1;
        count += gap == 0;
    }
    return count;
}

// Wine's heap checks hold the last 1,024 blocks freed in a heap back from reuse, to catch a late write to them, and its
// walk counts them as in use: the last rounds' frees could weigh a megabyte more or less than those before them. Small
// blocks freed first push them out, so that what is held back weighs the same at each count.
void PushOutHeldBackBlocks(HANDLE heap)
{
    constexpr int kMoreThanHeldBack = 4096;
    for (int block = 0; block < kMoreThanHeldBack; ++block)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 1));
}

int64_t CountBytesInUse(HANDLE heap)
{
    int64_t bytes = 0;
    HeapLock(heap);
    PushOutHeldBackBlocks(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
    HeapUnlock(heap);
    return bytes;
}

int64_t CountBytesInAllHeaps()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    return std::transform_reduce(heaps.begin(), heaps.end(), int64_t{}, std::plus(), CountBytesInUse);
}

int64_t CountPrivateBytes()
{
    int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize)
        bytes += region.State == MEM_COMMIT && region.Type == MEM_PRIVATE ? region.RegionSize : 0;
    return bytes;
}

Usage Measure()
{
    return {CountThreads(), CountHandles(), CountBytesInUse(reinterpret_cast<HANDLE>(_get_heap_handle())),
            CountBytesInAllHeaps(), CountPrivateBytes()};
}

void Open(CFrame& frame, CSimulatedChannel&)
{
    frame.OpenNew(L"T563Z");
    frame.SetAddress(kNodeAddress);
    CDiagnosisClient::Open(frame)->View(1);
}

void Connect(CFrame& frame, CSimulatedChannel& channel)
{
    Open(frame, channel);
    frame.SetCommunication(&channel);
}

void AwaitHeld(CSimulatedChannel& channel, const std::wstring& service, const std::function<void()>& cause)
{
    channel.Inject({.kind = EFault::Hold, .service = service});
    cause();
    const auto sent = [&] { return std::ranges::count(channel.Requests(), service, &Request::service) > 0; };
    ASSERT_TRUE(PumpUntil(sent, kPatience));
}

void GoOnline(CFrame& frame, CSimulatedChannel& channel)
{
    AwaitHeld(channel, L"FmsReadRequest", [&] { Connect(frame, channel); });
}

struct State
{
    const char* name;
    void (*reach)(CFrame&, CSimulatedChannel&);
    bool hasChannel = false;
    // Whether the frame may also end it by the book; it may always just let go.
    bool releasable = false;
};

const State kStates[] = {
    {"Up", [](CFrame&, CSimulatedChannel&) {}},
    {"NewEnabled", [](CFrame& frame, CSimulatedChannel&) { frame.Enable(); }},
    {"LoadFailed",
     [](CFrame& frame, CSimulatedChannel&) { EXPECT_THROW(frame.Open(DataSet(100, 1)), std::runtime_error); }},
    {"Configured", Open, false, true},
    {"Releasing",
     [](CFrame& frame, CSimulatedChannel&) {
         frame.OpenNew(L"T563Z");
         EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToRelease));
     }},
    {"CommunicationSet", Connect, true, true},
    {"GoingOnline",
     [](CFrame& frame, CSimulatedChannel& channel) {
         AwaitHeld(channel, L"ConnectRequest", [&] { Connect(frame, channel); });
     },
     true, true},
    {"Online", GoOnline, true, true},
    {"GoingOffline",
     [](CFrame& frame, CSimulatedChannel& channel) {
         GoOnline(frame, channel);
         AwaitHeld(channel, L"DisconnectRequest", [&] {
             EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToReleaseCommunication));
             channel.ReleaseHeldResponses();
         });
     },
     true},
};

class Lifetime : public testing::TestWithParam<State>
{
protected:
    void CreateAndRelease(bool orderly)
    {
        {
            CFrame frame;
            GetParam().reach(frame, *m_channel);
            if (orderly && GetParam().releasable) {
                m_channel->ReleaseHeldResponses();
                frame.Release();
            }
        }
        // Wine would keep a thread for each call to an apartment that has ended.
        m_channel->DropHeldResponses();
        m_channel->ClearFaults();
        EXPECT_TRUE(PumpUntil([&] { return CanUnloadDtmLibrary() && m_channel->IsIdle(); }, kPatience));
        m_channel->ForgetRequests();
    }

private:
    const std::shared_ptr<CSimulatedChannel> m_channel = MakeComObject<CSimulatedChannel>([] {
        const auto module = MakePlant();
        module->nodeId = kNodeAddress;
        return module;
    }());
};

INSTANTIATE_TEST_SUITE_P(, Lifetime, testing::ValuesIn(kStates), [](const auto& info) { return info.param.name; });

TEST_P(Lifetime, EndsWithTheThreadsHandlesAndMemoryOfTheTenthRound)
{
    const bool hasChannel = GetParam().hasChannel;
    // With a channel, each round leaves Wine an apartment, so rounds go on in further processes before a process
    // runs out of them.
    const Rounds rounds = hasChannel ? Rounds(190, 30) : Rounds(190);
    // Under a trace, as the later rounds are: GoogleTest starts a thread for its first.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("one of the first ten");
        CreateAndRelease(round % 2);
    }
    const Usage before = Measure();

    int count = 0;
    rounds.Run([&](Round& round) {
        const bool orderly = round.Below(2);
        round.Announce(orderly ? "released" : "dropped");
        CreateAndRelease(orderly);
        ++count;
    });

    // A thread lets go of the library just before it ends, and COM's own threads follow in their own time.
    const int handles = before.handles + kHandleSlack + (hasChannel ? count * kWineHandlesPerApartment : 0);
    PumpUntil([&] { return CountThreads() <= before.threads && CountHandles() <= handles; }, kPatience);
    const Usage after = Measure();
    EXPECT_LE(after.threads, before.threads);
    EXPECT_LE(after.handles, handles);
    EXPECT_LE(after.ownHeapBytes - before.ownHeapBytes, kOwnHeapSlack);
    EXPECT_LE(after.allHeapBytes - before.allHeapBytes, kTextCacheSlack + count * kWineBytesPerRound);
    EXPECT_LE(after.privateBytes - before.privateBytes, kPrivateSlack + count * kWineBytesPerRound);
}

} // namespace
