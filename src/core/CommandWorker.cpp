/*
 * Runs queued requests and tells each one how it ended: true from HandleCommandRequest, even if
 * the action failed, and false from Add, RemoveCommands and Close. Add and Close exclude each
 * other through m_gate.
 */
#include "core/CommandWorker.h"

#include "dtm/channel/CommunicationProvider.h"

namespace {

void End(const CommandRequest& request, bool carriedOut)
{
    if (request.ended)
        GuardLog([&] { request.ended(carriedOut); });
}

} // namespace

void CCommandWorker::HandleCommandRequest(const CommandRequest& request) const
{
    GuardLog([&] {
        // Ends with the lambda, so the hold on the channel is gone before ended runs.
        std::optional<CScopedOptimization> keepsTheChannel;
        if (m_provider)
            keepsTheChannel.emplace(*m_provider);
        request.action();
    });
    End(request, true);
}

void CCommandWorker::Start()
{
    if (!IsClosed())
        m_queue.Start();
}

bool CCommandWorker::Add(CommandRequest request, bool first)
{
    std::unique_lock gate(m_gate);
    const bool taken = !IsClosed() && (first ? m_queue.AddFront(request) : m_queue.AddBack(request));
    // Released first, since ended may queue another request and would block on m_gate.
    gate.unlock();
    if (!taken)
        End(request, false);
    return taken;
}

void CCommandWorker::RemoveCommands(EUICommand command, const std::optional<std::wstring>& key)
{
    const auto matches = [&](const CommandRequest& request) {
        return request.command == command && (!key || request.key == key);
    };
    for (const CommandRequest& request : m_queue.RemoveIf(matches))
        End(request, false);
}

bool CCommandWorker::WhilePaused(Duration timeout, const std::function<void()>& work)
{
    const bool done = m_queue.PauseAndWait(timeout) && GuardLog(work);
    // Also needed after a wait that timed out or work that failed, so that the worker is not left
    // held.
    m_queue.Resume();
    return done;
}

void CCommandWorker::Close(std::function<void()> farewell)
{
    std::unique_lock gate(m_gate);
    m_closed.Set();
    const std::vector<CommandRequest> dropped = m_queue.Flush();
    // Goes past Add, which refuses by now; while the gate is held, no request can get in behind
    // it.
    if (farewell)
        (void)m_queue.AddBack({std::move(farewell)});
    gate.unlock();
    for (const CommandRequest& request : dropped)
        End(request, false);
}
