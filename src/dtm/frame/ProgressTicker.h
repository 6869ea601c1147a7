// Shows the frame a moving progress bar, from a thread of its own, during work whose progress nobody measures.
// One thread at a time may call it.
#pragma once

#include "dtm/frame/IDTMNotification.h"
#include "platform/threads/Event.h"
#include "platform/threads/Thread.h"

#include <string>

class CProgressTicker
{
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit CProgressTicker(IDTMNotification& frame, bool show = true) : m_frame(frame), m_show(show) {}
    ~CProgressTicker() { StopProgress(); }

    // Both return false while a run is going on. Every run starts at 0 and ends with a hidden 100.
    // Adds the step at each interval and starts over after 100, until it is stopped. Raises InvalidArgument above 100.
    bool RunProgress(Milliseconds interval, int percentStep, std::wstring text);
    // Shows the share of the total that has passed, and ends by itself, after calling `elapsed` on its thread.
    bool RunProgress(Milliseconds interval, Milliseconds total, std::wstring text, std::function<void()> elapsed = {});

    // Returns when the frame has been told to hide the bar; messages are dispatched meanwhile.
    void StopProgress();
    bool IsRunning() const { return m_thread.IsRunning(); }

private:
    using Report = std::function<void(int percent)>;

    bool Run(std::wstring text, std::function<void(const Report&)> tick);

    IDTMNotification& m_frame;
    const bool m_show;
    CEvent m_stop;
    CThread m_thread;
};
