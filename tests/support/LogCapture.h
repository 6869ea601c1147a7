// Collects what is logged while it lives, in place of the process-wide logger.
#pragma once

#include "base/log/Logger.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// Puts itself in the place of the process-wide logger when it is made and brings the previous one
// back when it goes. Captures that overlap must therefore end in the reverse order of their
// making. What is logged is copied into a list under a lock, and the queries work on a copy of
// that list, so other threads can go on logging meanwhile.
class LogCapture : public CLogger
{
public:
    struct Entry
    {
        ELogLevel level;
        std::wstring source, location, message, details;
    };

    LogCapture() { m_previous = InstallLogger(this); }
    ~LogCapture() override { InstallLogger(m_previous); }

    std::vector<Entry> Entries() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_entries;
    }

    // The messages of the entries at this level or a more severe one.
    std::vector<std::wstring> Messages(ELogLevel level = ELogLevel::Warning) const
    {
        std::vector<std::wstring> messages;
        // Severity falls as the level's number rises, hence the "less or equal".
        for (const Entry& entry : Entries())
            if (entry.level <= level)
                messages.push_back(entry.message);
        return messages;
    }

    bool Has(std::wstring_view message) const
    {
        // The whole message has to match; a part of it is not enough.
        return std::ranges::count(Messages(ELogLevel::LibraryTrace), message) > 0;
    }

    bool IsEnabled(ELogLevel) const noexcept override { return true; }
    bool Configure(std::wstring_view) noexcept override { return true; }
    bool Write(std::wstring_view text) noexcept override { return Log(ELogLevel::Info, {}, {}, text, {}); }
    bool Log(ELogLevel level, std::wstring_view source, std::wstring_view location, std::wstring_view message,
             std::wstring_view details) noexcept override
    {
        const std::scoped_lock lock(m_mutex);
        m_entries.push_back(
            {level, std::wstring(source), std::wstring(location), std::wstring(message), std::wstring(details)});
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    CLogger* m_previous = nullptr;
};
