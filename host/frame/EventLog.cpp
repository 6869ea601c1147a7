/*
 * Keeps the events in the order they were told and lets a caller wait for one while the thread's
 * messages are still dispatched. Add stores an event, counts it for the thread, then shows it to
 * the inspector and the listener. AwaitAny pumps until an unawaited entry fits and marks it, so
 * that the next wait goes past it; Lines and Of ignore that mark.
 */
#include "host/frame/EventLog.h"

#include "base/text/StringUtilities.h"
#include "platform/threads/Wait.h"

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

thread_local size_t eventsOfThread = 0;

} // namespace

bool PumpWhileEventsCome(const std::function<bool()>& condition)
{
    for (;;) {
        const size_t before = eventsOfThread;
        if (PumpUntil(condition, kPatience))
            return true;
        // An event in any log of the thread during the last round earns another 60 seconds, so the
        // wait fails only after a whole round without one.
        if (eventsOfThread == before)
            return false;
    }
}

void CEventLog::Add(std::wstring name, std::wstring arguments)
{
    // A separate copy, because the listener may clear the log or add to it, which would leave a
    // reference into m_entries dangling.
    const Event event{std::move(name), std::move(arguments)};
    m_entries.push_back({event});
    ++eventsOfThread;
    Inspect(event.arguments);
    if (const auto listen = listener)
        listen(event);
}

void CEventLog::Inspect(std::wstring_view text) const
{
    if (inspector)
        inspector(text);
}

void CEventLog::Clear()
{
    m_entries.clear();
}

Texts CEventLog::Lines(const Texts& names) const
{
    Texts lines;
    for (const auto& [event, awaited] : m_entries) {
        if (names.empty() || std::ranges::count(names, event.name))
            lines.push_back(event.arguments.empty() ? event.name : event.name + L' ' + event.arguments);
    }
    return lines;
}

Texts CEventLog::Of(std::wstring_view name) const
{
    Texts arguments;
    for (const auto& [event, awaited] : m_entries) {
        if (event.name == name)
            arguments.push_back(event.arguments);
    }
    return arguments;
}

CEventLog::Event CEventLog::AwaitAny(const Texts& names)
{
    // An upload brings thousands of events, so each is looked at only once.
    size_t next = 0;
    const auto arrived = [&] {
        // Clear may run while messages are dispatched, so the position is first brought back
        // within the log.
        for (next = std::min(next, m_entries.size()); next < m_entries.size(); ++next) {
            if (!m_entries[next].awaited && std::ranges::count(names, m_entries[next].event.name))
                return true;
        }
        return false;
    };
    if (!PumpWhileEventsCome(arrived))
        throw std::runtime_error("The DTM did not send " + CStringUtilities::ToAnsi(names.front()) + " in time.");
    m_entries[next].awaited = true;
    return m_entries[next].event;
}

void CEventLog::Skip(const Texts& names)
{
    for (Entry& entry : m_entries)
        entry.awaited = entry.awaited || std::ranges::count(names, entry.event.name);
}

} // namespace host
