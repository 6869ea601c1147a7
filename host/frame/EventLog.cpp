#include "host/frame/EventLog.h"

#include "base/text/StringUtilities.h"
#include "platform/threads/Wait.h"

#include <algorithm>
#include <stdexcept>

namespace host {

void CEventLog::Add(std::wstring name, std::wstring arguments)
{
    const Event event{std::move(name), std::move(arguments)};
    m_entries.push_back({event});
    if (const auto listen = listener)
        listen(event);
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
    const auto find = [&] {
        return std::ranges::find_if(m_entries, [&](const Entry& entry) {
            return !entry.awaited && std::ranges::count(names, entry.event.name);
        });
    };
    if (!PumpUntil([&] { return find() != m_entries.end(); }, kPatience))
        throw std::runtime_error("The DTM did not send " + CStringUtilities::ToAnsi(names.front()) + " in time.");
    const auto entry = find();
    entry->awaited = true;
    return entry->event;
}

void CEventLog::Skip(const Texts& names)
{
    for (Entry& entry : m_entries)
        entry.awaited = entry.awaited || std::ranges::count(names, entry.event.name);
}

} // namespace host
