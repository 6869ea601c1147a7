#include "dtm/frame/ProgressTicker.h"
#include "dtm/lifecycle/WorkerQueue.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Request 0 blocks the thread until the gate opens; a negative one fails.
class WorkerQueue : public testing::Test
{
protected:
    void StartAndBlock()
    {
        queue.Start();
        ASSERT_TRUE(queue.AddBack(0));
        entered.Wait();
    }

    CEvent entered, gate;
    std::vector<int> handled;
    CWorkerQueue<int> queue{[this](int request) {
        entered.Set();
        gate.Wait();
        if (request < 0)
            throw request;
        handled.push_back(request);
    }};
};

TEST_F(WorkerQueue, KeepsOrderSurvivesFailuresAndDrainsBeforeItStops)
{
    EXPECT_FALSE(queue.AddBack(9));
    StartAndBlock();
    for (const int request : {1, -1, 20, 2, 30})
        EXPECT_TRUE(queue.AddBack(request));
    EXPECT_TRUE(queue.AddFront(3));
    EXPECT_EQ(queue.RemoveIf([](int request) { return request >= 10; }), (std::vector{20, 30}));

    EXPECT_FALSE(queue.Stop(0ms));
    queue.Start();
    EXPECT_FALSE(queue.AddBack(9));
    gate.Set();
    EXPECT_TRUE(queue.Stop());
    EXPECT_EQ(handled, (std::vector{0, 3, 1, 2}));

    queue.Start();
    EXPECT_TRUE(queue.AddBack(4));
    queue.Stop();
    EXPECT_EQ(handled.back(), 4);
}

TEST_F(WorkerQueue, PausesBetweenRequestsUntilOneIsAddedToTheEmptyQueue)
{
    StartAndBlock();
    EXPECT_TRUE(queue.AddBack(1));
    EXPECT_FALSE(queue.PauseAndWait(10ms));
    gate.Set();
    EXPECT_TRUE(queue.PauseAndWait(30s));
    EXPECT_EQ(queue.Flush(), std::vector{1});

    entered.Reset();
    EXPECT_TRUE(queue.AddBack(2));
    EXPECT_TRUE(entered.Wait(30s));
}

TEST(ProgressTicker, StepsWrapAroundUntilStopped)
{
    CFakeDtm dtm;
    CProgressTicker ticker(dtm);
    EXPECT_EQ(ERROR_OF(ticker.RunProgress(1ms, 101, L"T")), 551);
    EXPECT_TRUE(ticker.RunProgress(1ms, 40, L"T"));
    EXPECT_FALSE(ticker.RunProgress(1ms, 10, L"other"));
    PumpUntil([&] { return dtm.Calls().size() >= 5; }, 30s);
    ticker.StopProgress();

    CFakeDtm::Texts calls = dtm.Calls(L"Progress");
    EXPECT_EQ(calls.back(), L"T 100 0");
    calls.resize(5);
    EXPECT_EQ(calls, (CFakeDtm::Texts{L"T 0 1", L"T 40 1", L"T 80 1", L"T 100 1", L"T 40 1"}));
}

TEST(ProgressTicker, TimedRunEndsByItself)
{
    CFakeDtm dtm;
    CProgressTicker ticker(dtm);
    EXPECT_TRUE(ticker.RunProgress(1h, 20ms, L"T", [&] { dtm.SignalError(L"elapsed"); }));
    PumpUntil([&] { return !ticker.IsRunning(); }, 30s);
    const CFakeDtm::Texts calls = dtm.Calls();
    EXPECT_EQ(calls.front(), L"Progress T 0 1");
    EXPECT_EQ(CFakeDtm::Texts(calls.end() - 2, calls.end()), (CFakeDtm::Texts{L"Error elapsed", L"Progress T 100 0"}));
}

} // namespace
