// The logger that writes timestamped entries to a file, or to the debugger when the configuration names none.
// Any thread may call it.
#pragma once

#include "base/log/Logger.h"
#include "base/system/File.h"

#include <atomic>
#include <mutex>

class CDefaultLogger : public CLogger
{
public:
    bool IsEnabled(ELogLevel level) const noexcept override { return m_enabled && level <= m_level; }
    bool Log(ELogLevel level, std::wstring_view source, std::wstring_view location, std::wstring_view message,
             std::wstring_view details) noexcept override;
    bool Write(std::wstring_view text) noexcept override;
    bool Configure(std::wstring_view document) noexcept override;

private:
    std::mutex m_mutex;
    UniqueHandle m_file;
    std::atomic<bool> m_enabled = false;
    std::atomic<ELogLevel> m_level = ELogLevel::Warning;
};
