// The process-wide log. It is silent until configured, never throws, and any thread may write to it.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

class CBaseException;

enum class ELogLevel
{
    Error = 1,
    Warning = 2,
    Info = 3,
    Trace = 4,
    LibraryTrace = 5,
};

class CLogger
{
public:
    virtual ~CLogger() = default;

    // Whether an entry of this level would be written: saves building texts that nobody reads.
    virtual bool IsEnabled(ELogLevel level) const noexcept = 0;
    // Log and Write return whether the entry was written. Write takes a bare line, whatever the configured level.
    virtual bool Log(ELogLevel level, std::wstring_view source, std::wstring_view location, std::wstring_view message,
                     std::wstring_view details) noexcept = 0;
    virtual bool Write(std::wstring_view text) noexcept = 0;
    // Takes <Configuration outFile='' truncate='' logLevel=''/> and returns whether logging is on.
    // The first configuration that succeeds holds for good.
    virtual bool Configure(std::wstring_view document) noexcept = 0;
};

CLogger& GetLogger();
// Sends all entries to another logger, or with null to the default one again. Returns the one installed before.
CLogger* InstallLogger(CLogger* logger);

// Entries located at the caller. The source names who speaks (the DTM's tag, say) and may be empty.
void Log(ELogLevel level, std::wstring_view source, std::wstring_view message, std::wstring_view details = {},
         std::source_location where = std::source_location::current()) noexcept;
void LogError(std::wstring_view message, std::wstring_view details = {},
              std::source_location where = std::source_location::current()) noexcept;
void LogWarning(std::wstring_view message, std::wstring_view details = {},
                std::source_location where = std::source_location::current()) noexcept;
// An entry with the error's own trace, message and details.
void LogException(const CBaseException& error, std::wstring_view source = {},
                  ELogLevel level = ELogLevel::Error) noexcept;
