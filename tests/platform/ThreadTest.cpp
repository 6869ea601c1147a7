#include "platform/threads/Thread.h"
#include "platform/com/Module.h"
#include "platform/threads/Event.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Wait, FirstSignalledHandleWinsAndSilenceTimesOut)
{
    const CEvent silent, second(EReset::Manual, true), third(EReset::Manual, true);
    for (const EPump pump : {EPump::Nothing, EPump::AllButInput}) {
        EXPECT_EQ(WaitForAny({silent.Handle(), second.Handle(), third.Handle()}, kForever, pump), 1u);
        EXPECT_EQ(WaitForAny({silent.Handle()}, 5ms, pump), std::nullopt);
    }
}

TEST(Wait, LeavesAQuitForTheThreadsOwnLoop)
{
    PostQuitMessage(7);
    EXPECT_FALSE(CEvent().Wait(5ms, EPump::All));
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(Thread, LocksTheLibraryAndSurvivesAnEscapingError)
{
    CEvent go;
    CThread thread([&] {
        go.Wait();
        throw 1;
    });
    EXPECT_FALSE(thread.Join(1ms));
    EXPECT_TRUE(CModuleLock::IsLocked());
    go.Set();
    EXPECT_TRUE(thread.Join());
    EXPECT_FALSE(CModuleLock::IsLocked());
}

} // namespace
