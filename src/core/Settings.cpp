/*
 * Reads the DTM's settings from XML entries that are found by their key, and derives the logger's
 * configuration from them. Values are written straight into the settings object as they are read,
 * so whatever was read before an error is kept. The order of the entries therefore decides what a
 * faulty file still delivers.
 */
#include "core/Settings.h"

#include "base/errors/Guard.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

#include <versionhelpers.h>

using std::chrono::milliseconds;

namespace {

constexpr std::wstring_view kLogFolder = L"Vemtrad\\DTMlogging";

void ReadTimeout(const CXMLNode& entry, std::wstring_view name, milliseconds& timeout)
{
    // The inner guard turns an unreadable number into 0, and 0 leaves the default in place. One
    // bad time-out thus costs neither the others nor the entries after it.
    if (const uint32_t value = Guard([&] { return CConversions::to_uint32(entry.Attribute(name)); }, [] { return 0u; }))
        timeout = milliseconds(value);
}

void ReadEntries(const CXMLNode& document, Settings& settings)
{
    const auto find = [&](std::wstring_view key) { return document.SelectWhere(L"//add", L"key", key); };

    // A missing entry is skipped, but a missing attribute raises at value(). With LogLevel present
    // and LogFilename absent, the level is kept and all later entries go unread.
    if (const CXMLNode entry = find(L"Logger")) {
        settings.logLevel = entry.FindAttribute(L"LogLevel").value();
        settings.logFileName = entry.FindAttribute(L"LogFilename").value();
        settings.truncateLog = entry.FindAttribute(L"Truncate").value();
    }
    // Not guarded like the time-outs: a number that cannot be converted ends the reading here. A
    // zero is taken over as it is.
    if (const CXMLNode entry = find(L"CyclicParameterReading"))
        settings.cyclicReadInterval = milliseconds(CConversions::to_uint32(entry.Attribute(L"TimeInterval")));
    if (const CXMLNode entry = find(L"ExportDataStyleSheet"))
        settings.exportStyleSheet = CombinePath(GetInstallationPath(), entry.FindAttribute(L"FileName").value());
    if (const CXMLNode entry = find(L"CommunicationTimeout")) {
        ReadTimeout(entry, L"ConnectTimeout", settings.connectTimeout);
        ReadTimeout(entry, L"TransactionTimeout", settings.transactionTimeout);
        ReadTimeout(entry, L"DisconnectTimeout", settings.disconnectTimeout);
    }
    // Only the exact text "1" switches this on; "true" leaves it off.
    if (const CXMLNode entry = find(L"DispatchMessagesOnWait"))
        settings.dispatchMessagesOnWait = entry.Attribute(L"Enable") == L"1";
}

std::wstring PrepareLogFile(std::wstring_view name)
{
    if (!IsWindowsVistaOrGreater())
        return CombinePath(GetInstallationPath(), name);
    const std::wstring folder = GetAppDataFolder() + L'\\' + std::wstring(kLogFolder);
    CreateDirectoryTree(folder);
    // Only the file name is kept, so a folder in the setting has no effect here: "Log\dtm.log"
    // becomes dtm.log in the application data folder. Before Vista the whole relative path is
    // used.
    return CombinePath(folder, CStringUtilities::AfterLastOf(name, L"\\/"));
}

} // namespace

Settings Settings::Read(const std::wstring& path)
{
    Settings settings;
    (void)GuardKeep([&] { ReadEntries(GetXMLLoader().LoadFromFile(path), settings); });
    return settings;
}

std::wstring Settings::MakeLoggerConfiguration() const
{
    return CXMLWriter()
        .AddElement(L"Configuration")
        .SetAttribute(L"outFile", PrepareLogFile(logFileName))
        .SetAttribute(L"truncate", truncateLog)
        .SetAttribute(L"logLevel", logLevel)
        .GetXml();
}
