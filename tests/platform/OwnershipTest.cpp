#include "platform/threads/Ownership.h"

#include "platform/threads/Thread.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Ownership, PassesToAWaitingThreadBeforeTheOwnerGetsItAgain)
{
    COwnership ownership;
    ASSERT_TRUE(ownership.Obtain(0ms));
    std::atomic<bool> served = false;
    CThread other([&] {
        served = ownership.Obtain(30s);
        ownership.Release();
    });
    // Long holds with no gap between them: only a turn that is kept for the other thread lets it in.
    for (int hold = 0; hold < 100 && !served; ++hold) {
        Sleep(20);
        EXPECT_FALSE(served);
        ownership.Release();
        ASSERT_TRUE(ownership.Obtain(30s));
    }
    EXPECT_TRUE(served);
    ownership.Release();
}

TEST(Ownership, PassesToAWaitingThreadWhenTheOwnerEnds)
{
    COwnership ownership;
    CEvent obtained;
    CThread owner([&] {
        ownership.Obtain(0ms);
        obtained.Set();
        Sleep(100);
    });
    obtained.Wait();
    ownership.Release(); // not ours to release
    EXPECT_TRUE(ownership.Obtain(kForever));
    EXPECT_FALSE(owner.IsRunning());
}

} // namespace
