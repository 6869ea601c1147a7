/*
 * Checks how settings are read from XML, how the command worker ends its requests, and how a
 * private print reaches the user. The settings tests write small files and compare the result with
 * the defaults that must survive a mistake. The worker test holds the worker inside one request,
 * so that the fate of the others is fixed before it goes on. The print test replaces the program
 * that opens the page with a function that inspects it.
 */
#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/xml/XmlLoader.h"
#include "core/CommandWorker.h"
#include "core/PrivatePrint.h"
#include "core/Settings.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The temporary folder lives until the end of the full expression, so the file is still there
// while Settings::Read works on it.
Settings Read(const std::string& entries)
{
    return Settings::Read(TempFolder().Write(L"settings.xml", "<settings>" + entries + "</settings>"));
}

TEST(Settings, EachTimeoutStandsAloneButAnyOtherMistakeEndsTheReading)
{
    // Of the three timeouts, -1 and 0 are refused one by one and leave 30000 ms in place, while
    // 15000 is taken. The entry after them is still read.
    const std::string later = "<add key='CommunicationTimeout' ConnectTimeout='-1' TransactionTimeout='15000'"
                              " DisconnectTimeout='0'/><add key='DispatchMessagesOnWait' Enable='1'/>";
    const Settings good = Read("<add key='CyclicParameterReading' TimeInterval='0'/>" + later);
    EXPECT_EQ(good.cyclicReadInterval, 0ms);
    EXPECT_EQ((std::array{good.connectTimeout, good.transactionTimeout, good.disconnectTimeout}),
              (std::array{30000ms, 15000ms, 30000ms}));
    EXPECT_TRUE(good.dispatchMessagesOnWait);

    // Each mistake comes before the later entries, so 15000 is never reached and the transaction
    // timeout stays at 30 s. The value "5s" fails because of its unit.
    for (const std::string mistake : {"<add key='Logger' LogLevel='a' LogFilename='b'/>",
                                      "<add key='CyclicParameterReading' TimeInterval='5s'/>", "<unclosed>"}) {
        const Settings cut = Read(mistake + later);
        EXPECT_EQ(cut.cyclicReadInterval, 10s);
        EXPECT_EQ(cut.transactionTimeout, 30s);
    }
}

TEST(Settings, LogStaysInItsFolderWhateverItIsCalled)
{
    // The folders in the name are dropped and only "it's a & b.log" is kept. The apostrophe and
    // the ampersand must survive being written into an XML attribute and read back.
    const Settings settings{.logFileName = L"..\\..\\it's a & b.log"};
    EXPECT_EQ(GetXMLLoader().LoadFromString(settings.MakeLoggerConfiguration()).Root().Attribute(L"outFile"),
              GetAppDataFolder() + L"\\Vemtrad\\DTMlogging\\it's a & b.log");
}

TEST(CommandWorker, EveryRequestEndsOnceHoweverItFares)
{
    std::mutex mutex;
    std::string ends;
    const auto request = [&](
                             char name, std::function<void()> action = [] {}, std::wstring key = {}) {
        // The name is captured by value because the callback outlives this call. It may run on the
        // test's thread or on the worker's, hence the lock.
        const auto ended = [&, name](bool carriedOut) {
            const std::scoped_lock lock(mutex);
            ends += {name, carriedOut ? '+' : '-'};
        };
        return CommandRequest{action, ended, EUICommand::eReadParameter, key};
    };
    CEvent entered, gate;
    CCommandWorker worker;
    EXPECT_FALSE(worker.QueueRequest(request('a')));
    worker.Start();
    // The action throws once the gate opens. The request still counts as carried out and the
    // worker goes on, which gives "b+".
    worker.QueueRequest(request('b', [&] { entered.Set(), gate.Wait(), throw 1; }));
    // Without this wait the worker might not have taken b yet, and the removals below would meet a
    // different queue.
    entered.Wait();
    EXPECT_FALSE(worker.WhilePaused(10ms, [] { FAIL() << "the worker is busy"; }));
    worker.QueueRequest(request('c'));
    worker.QueueRequest(request('d', {}, L"page"));
    // No write command is queued, so nothing ends here. The next call has the right command and
    // key for d alone and leaves c waiting.
    worker.RemoveCommands(EUICommand::eWriteParameter);
    worker.RemoveCommands(EUICommand::eReadParameter, L"page");
    // Ends the waiting c at once, while b is still running. The farewell runs last, and there Wait
    // must return false without sleeping for the hour.
    worker.Close([&] { ends += worker.Wait(1h) ? "waited" : "farewell"; });
    EXPECT_FALSE(worker.QueueRequest(request('e')));
    gate.Set();
    EXPECT_TRUE(worker.AwaitEnd(30s));
    EXPECT_EQ(ends, "a-d-c-e-b+farewell");
}

TEST(PrivatePrint, OpensTheTransformedPageOrTellsTheUser)
{
    CFakeDtm dtm;
    const auto document = [] { return L"<KWZPrameters exportReason='PrivatePrint'/>"; };
    std::string page;
    const auto open = [&](const std::filesystem::path& path) {
        // The byte 1 does not occur in the page, so getline reads the whole file, line ends
        // included.
        std::getline(std::ifstream(path, std::ios::binary), page, '\1');
        // The picture must lie beside the page. Removing the page here also shows that the file
        // existed and was no longer held open.
        return std::filesystem::exists(path.parent_path() / L"image_alert.bmp") && std::filesystem::remove(path);
    };
    const std::wstring styleSheet = Settings::Read(MakeAbsolutePath(L"XML\\DTMSettings.xml")).exportStyleSheet;
    EXPECT_TRUE(PrintPrivately(dtm, styleSheet, document, open));
    // Dropping the zero bytes lets a page in a two-byte encoding be searched as narrow text.
    std::erase(page, '\0');
    EXPECT_NE(page.find("</html>"), page.npos);
    EXPECT_EQ(dtm.Calls(L"UserDialog").size(), 0u);

    EXPECT_FALSE(PrintPrivately(dtm, L"", document, open));
    // Here the page is made but the opener reports failure. Each of the two failed prints adds one
    // dialogue, hence the count of 2.
    EXPECT_FALSE(PrintPrivately(dtm, styleSheet, document, [](auto) { return false; }));
    EXPECT_EQ(dtm.Calls(L"UserDialog").size(), 2u);
}

} // namespace
