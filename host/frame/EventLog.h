// What a frame or a client has been told, in order, each entry a name with its arguments. For one thread.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

using Texts = std::vector<std::wstring>;

// How long the DTM may be silent while it is waited for. It is generous because emulated machines are slow.
constexpr std::chrono::seconds kPatience{60};

// Dispatches messages until the condition holds. False when no log of this thread has had an event for kPatience: an
// upload may take minutes on a busy emulated machine, and is waited for as long as it gets on.
bool PumpWhileEventsCome(const std::function<bool()>& condition);

class CEventLog
{
public:
    struct Event
    {
        std::wstring name;
        std::wstring arguments; // with blanks between them
    };

    // Hears each event as it is added.
    std::function<void(const Event&)> listener;
    // Sees the arguments of each event, and whatever else the owner of the log shows it with Inspect.
    std::function<void(std::wstring_view text)> inspector;

    void Add(std::wstring name, std::wstring arguments = {});
    void Inspect(std::wstring_view text) const;
    void Clear();

    // Every event as "name arguments", or only those with one of the names.
    Texts Lines(const Texts& names = {}) const;
    // The arguments of the events with this name.
    Texts Of(std::wstring_view name) const;

    // Dispatches messages until there is an event with one of the names that no earlier Await returned. Throws
    // std::runtime_error when none comes.
    Event AwaitAny(const Texts& names);
    std::wstring Await(const std::wstring& name) { return AwaitAny({name}).arguments; }
    // No later Await returns the events with these names that are there now.
    void Skip(const Texts& names);

private:
    struct Entry
    {
        Event event;
        bool awaited = false;
    };

    std::vector<Entry> m_entries;
};

} // namespace host
