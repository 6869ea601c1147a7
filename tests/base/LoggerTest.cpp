/*
 * Configures a CDefaultLogger from a small XML text and reads back what it wrote to a file in a
 * temporary folder. Nothing is written before a configuration succeeds, and the first that does
 * stays in force. Files are read while the logger still has them open, so it must share them for
 * reading.
 */
#include "base/log/DefaultLogger.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct Logger : testing::Test
{
    std::wstring ToFile(const std::wstring& name, const std::wstring& truncate) const
    {
        return L"<Configuration outFile='" + folder.Path(name) + L"' truncate='" + truncate + L"'/>";
    }

    TempFolder folder;
    CDefaultLogger logger;
};

TEST_F(Logger, WritesFourLinesAnEntryToAFileThatOthersCanRead)
{
    folder.Write(L"log", "old");
    ASSERT_TRUE(logger.Configure(ToFile(L"log", L"1")));
    // Without a logLevel, Info is too fine: the call returns false and nothing reaches the file.
    EXPECT_FALSE(logger.Log(ELogLevel::Info, L"", L"", L"too fine", L""));
    EXPECT_TRUE(logger.Log(ELogLevel::Warning, L"tag", L"here", L"100%s", L"why"));
    EXPECT_TRUE(logger.Log(ELogLevel::Error, L"", L"a", L"b", L""));
    // The dot before the hour's last digit lets the first place be a digit or a blank.
    const std::string prefix = R"(\[\d\d\d\d-\d\d-\d\d .\d:\d\d:\d\d\.\d\d\d\] \[TID=\d+\] )";
    // An empty tag drops the comma too, while empty details still take up their line.
    const std::string entries =
        prefix + "Level: 2, tag\r\nhere\r\n100%s\r\nwhy\r\n" + prefix + "Level: 1\r\na\r\nb\r\n\r\n";
    EXPECT_TRUE(testing::internal::RE::FullMatch(folder.Read(L"log"), entries)) << folder.Read(L"log");
}

TEST_F(Logger, IsSilentUntilAConfigurationSucceedsAndKeepsThatOne)
{
    EXPECT_FALSE(logger.Configure(L"<Configuration"));
    EXPECT_FALSE(logger.Configure(ToFile(L"missing\\log", L"1")));
    EXPECT_FALSE(logger.Log(ELogLevel::Error, L"", L"", L"", L""));
    EXPECT_FALSE(logger.Write(L"lost"));

    folder.Write(L"log", "old");
    // The value "true" does not truncate, only "1" does in these tests, so "old" stays in front of
    // the new entry.
    EXPECT_TRUE(logger.Configure(ToFile(L"log", L"true")));
    // This reports success, yet the next entry still goes to the first file.
    EXPECT_TRUE(logger.Configure(ToFile(L"second", L"1")));
    EXPECT_TRUE(logger.Write(L"new"));
    EXPECT_TRUE(folder.Read(L"log").starts_with("old["));
    EXPECT_TRUE(folder.Read(L"log").ends_with("] new\r\n"));
}

TEST_F(Logger, TakesTheLevelByNameOrNumber)
{
    // Numbers out of range and unknown names fall back to level 1.
    const std::pair<std::wstring, int> cases[] = {
        {L"3", 3}, {L"LOG_LEVEL_TRACE", 4}, {L"0", 1}, {L"9", 1}, {L"all", 1}};
    for (const auto& [text, level] : cases) {
        // A logger keeps its first configuration, so each case needs a new one.
        CDefaultLogger debugger;
        EXPECT_TRUE(debugger.Configure(L"<Configuration logLevel='" + text + L"'/>"));
        EXPECT_TRUE(debugger.IsEnabled(ELogLevel{level}));
        EXPECT_FALSE(debugger.IsEnabled(ELogLevel{level + 1}));
    }
}

} // namespace
