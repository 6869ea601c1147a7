/*
 * Routes log calls to the installed logger, or to a built-in default while none is installed. The
 * helper functions swallow exceptions, so logging cannot disturb the code that reports.
 */
#include "base/log/Logger.h"

#include "base/errors/BaseException.h"
#include "base/log/DefaultLogger.h"

namespace {

// Not owned: whoever installs a logger keeps it alive while it can still be called.
std::atomic<CLogger*> installedLogger = nullptr;

} // namespace

CLogger& GetLogger()
{
    static CDefaultLogger defaultLogger;
    // Read once, so that the test and the use see the same pointer even if InstallLogger runs in
    // between.
    CLogger* const installed = installedLogger;
    return installed ? *installed : defaultLogger;
}

CLogger* InstallLogger(CLogger* logger)
{
    return installedLogger.exchange(logger);
}

void Log(ELogLevel level, std::wstring_view source, std::wstring_view message, std::wstring_view details,
         std::source_location where) noexcept
try {
    if (CLogger& logger = GetLogger(); logger.IsEnabled(level))
        logger.Log(level, source, FormatSourceLocation(where), message, details);
} catch (...) {
    // An entry that cannot be built is dropped.
}

void LogError(std::wstring_view message, std::wstring_view details, std::source_location where) noexcept
{
    // The location is handed on; the default argument would name this line instead of the caller.
    Log(ELogLevel::Error, {}, message, details, where);
}

void LogWarning(std::wstring_view message, std::wstring_view details, std::source_location where) noexcept
{
    Log(ELogLevel::Warning, {}, message, details, where);
}

void LogException(const CBaseException& error, std::wstring_view source, ELogLevel level) noexcept
try {
    GetLogger().Log(level, source, error.GetLocation(), error.GetMessage(), error.GetDetails());
} catch (...) {
    // An entry that cannot be built is dropped.
}
