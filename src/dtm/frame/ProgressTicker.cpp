#include "dtm/frame/ProgressTicker.h"

#include "base/errors/Guard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kComplete = 100;

} // namespace

bool CProgressTicker::RunProgress(Milliseconds interval, int percentStep, std::wstring text)
{
    if (percentStep > kComplete)
        throw CBaseException(EError::InvalidArgument, L"dwPercentStep=" + std::to_wstring(percentStep));

    return Run(std::move(text), [=, this](const Report& report) {
        for (int position = 0; !m_stop.Wait(interval); position %= kComplete) {
            position = std::min(position + percentStep, kComplete);
            report(position);
        }
    });
}

bool CProgressTicker::RunProgress(Milliseconds interval, Milliseconds total, std::wstring text,
                                  std::function<void()> elapsed)
{
    if (total >= kForever)
        return false;

    return Run(std::move(text), [=, this](const Report& report) {
        const auto start = std::chrono::steady_clock::now();
        for (Milliseconds passed{}; !m_stop.Wait(std::min(interval, total - passed));) {
            passed = std::chrono::ceil<Milliseconds>(std::chrono::steady_clock::now() - start);
            if (passed >= total)
                return elapsed ? elapsed() : void();
            report(static_cast<int>(std::lround(passed * double{kComplete} / total)));
        }
    });
}

bool CProgressTicker::Run(std::wstring text, std::function<void(const Report&)> tick)
{
    if (IsRunning())
        return false;
    m_stop.Reset();
    m_thread = CThread([this, text = std::move(text), tick = std::move(tick)] {
        const Report report = [&](int percent) { m_frame.SignalProgress(text, percent, m_show); };
        report(0);
        GuardLog([&] { tick(report); });
        m_frame.SignalProgress(text, kComplete, false);
    });
    return true;
}

void CProgressTicker::StopProgress()
{
    m_stop.Set();
    m_thread.Join();
}
