// Waits that keep an apartment alive. Calls into a single-threaded apartment arrive as window messages, so a thread
// that waits for another, which may be calling it, has to dispatch them meanwhile.
#pragma once

#include "platform/Windows.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>

enum class EPump
{
    Nothing,
    AllButInput, // keyboard and mouse messages are dropped, so that the user cannot start something new meanwhile
    All,
};

constexpr std::chrono::milliseconds kForever{INFINITE};

// The position of the first signalled handle (an abandoned mutex counts), or none after the time-out. A WM_QUIT that
// arrives meanwhile is left for the thread's own loop. Throws _com_error when the wait itself fails.
std::optional<size_t> WaitForAny(std::initializer_list<HANDLE> handles, std::chrono::milliseconds timeout, EPump pump);

// Dispatches messages until the condition holds; false after the time-out. The condition is tested after each
// message, and every few milliseconds for what other threads change.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout, EPump pump = EPump::All);

// Dispatches the messages that are waiting.
void PumpMessages(EPump pump = EPump::All);
