/*
 * Writes log entries to a file or to the debugger, and drops them until Configure has succeeded.
 * Log checks the level and lays out the entry, and Write adds time and thread id and sends it out
 * under the mutex. Failures, exceptions included, end as a false result, since callers may be
 * handling an error themselves.
 */
#include "base/log/DefaultLogger.h"

#include "base/text/FdtEnums.h"
#include "base/text/Format.h"
#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"

namespace {

ELogLevel ParseLevel(std::wstring_view text)
{
    // A number from 1 to 5 is taken as the level. Other text, such as a name or "7", goes to
    // StringToLogLevel.
    const ELogLevel number{TryParseNumber<int>(text).value_or(0)};
    if (number >= ELogLevel::Error && number <= ELogLevel::LibraryTrace)
        return number;
    return StringToLogLevel(text);
}

std::wstring EntryPrefix()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Format(L"[%04d-%02d-%02d %2d:%02d:%02d.%03d] [TID=%u] ", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond, now.wMilliseconds, GetCurrentThreadId());
}

UniqueHandle OpenLogFile(const std::wstring& path, bool truncate)
{
    // With append access alone every write goes to the end, even when a second frame process shares the file.
    constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // The first open just empties the file, and its handle closes at once; the log is written
    // through the second.
    if (truncate && !OpenFileHandle(path, GENERIC_WRITE, kSharing, CREATE_ALWAYS))
        return nullptr;
    return OpenFileHandle(path, FILE_APPEND_DATA, kSharing, OPEN_ALWAYS);
}

bool AppendText(HANDLE file, std::wstring_view text)
{
    std::string bytes;
    for (const char character : CStringUtilities::ToAnsi(text)) {
        // A bare line feed gets a carriage return before it, and an existing pair stays as it is:
        // "a\nb" becomes "a\r\nb".
        if (character == '\n' && !bytes.ends_with('\r'))
            bytes += '\r';
        bytes += character;
    }
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

} // namespace

bool CDefaultLogger::Log(ELogLevel level, std::wstring_view source, std::wstring_view location,
                         std::wstring_view message, std::wstring_view details) noexcept
try {
    return IsEnabled(level) && Write(Format(L"Level: %d%s%s\n%s\n%s\n%s", level, source.empty() ? L"" : L", ", source,
                                            location, message, details));
} catch (...) {
    return false;
}

bool CDefaultLogger::Write(std::wstring_view text) noexcept
try {
    if (!m_enabled)
        return false;
    const std::scoped_lock lock(m_mutex);
    const std::wstring entry = EntryPrefix().append(text) + L'\n';
    if (m_file)
        return AppendText(m_file.get(), entry);
    OutputDebugStringW(entry.c_str());
    return true;
} catch (...) {
    return false;
}

bool CDefaultLogger::Configure(std::wstring_view document) noexcept
try {
    if (m_enabled)
        return true;
    const CXMLNode configuration = CXMLLoader().LoadFromString(document);
    const auto path = configuration.SelectText(L"//Configuration/@outFile");
    const auto level = configuration.SelectText(L"//Configuration/@logLevel");
    const bool truncate = configuration.SelectText(L"//@truncate") == L"1";

    const std::scoped_lock lock(m_mutex);
    // Parsing ran without the lock, so another thread may have configured the logger meanwhile;
    // its settings then stand.
    if (m_enabled)
        return true;
    if (level)
        m_level = ParseLevel(*level);
    if (path)
        m_file = OpenLogFile(*path, truncate);
    // Set last, because IsEnabled and Write test this flag without the lock and must find level
    // and file in place. If a named file cannot be opened it stays false, and a later call may try
    // again.
    m_enabled = !path || m_file;
    return m_enabled;
} catch (...) {
    return m_enabled;
}
