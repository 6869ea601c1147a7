/*
 * Plays a user of the compare control, who picks a file and presses Next, and checks what reaches
 * the fake DTM and how the answer is shown. The request leaves as command 27 with the path of the
 * file. The answer comes back later by itself: notification 6007 turns the status to comparing,
 * and 6008 brings a result that is matched to the request by its destinationFile. Start and Finish
 * stand for these two halves, so a test can put other notifications between them or let answers
 * arrive late.
 */
#include "tests/ui/filetasks/FileTaskFixture.h"

namespace {

constexpr wchar_t kNext[] = L"##BUTTON_NEXT";
constexpr wchar_t kBack[] = L"##BUTTON_BACK";

class Compare : public FileTaskFixture
{
protected:
    void SetUp() override { Open(kCompare); }

    void Start(const std::wstring& name)
    {
        user.Select(name);
        user.Press(kNext);
        // Forgets the request itself, so that a test sees just the calls that come after it.
        dtm->calls.clear();
    }
    void Finish(const std::wstring& path, std::wstring_view differences)
    {
        // The differences go in as raw XML. The path must be that of the requested file, or the
        // control takes the result for another's.
        Push(6008, Format(L"<CompareResult destinationFile='%s' result='1'>%s</CompareResult>", path, differences));
    }
    std::wstring Status() const { return WindowText(user.Item(user.kStatus)); }

    // "^", "v" or "-" for each column.
    std::string Arrows() const
    {
        std::string arrows;
        for (int column = 0; column < 4; ++column) {
            // The mask asks for the format alone, which is where a header item keeps its sort
            // arrow.
            HDITEMW item{.mask = HDI_FORMAT};
            Header_GetItem(ListView_GetHeader(user.Item(user.kDifferences)), column, &item);
            arrows += item.fmt & HDF_SORTUP ? '^' : item.fmt & HDF_SORTDOWN ? 'v' : '-';
        }
        return arrows;
    }

    // The files are written while the fixture is constructed, so they exist when SetUp opens the
    // control and its browser lists the folder. The last one also creates the folder old.
    const std::wstring first = folder.Write(L"first.xml", "");
    const std::wstring second = folder.Write(L"second.xml", "");
    const std::wstring inner = folder.Write(L"old\\inner.xml", "");
};

TEST_F(Compare, NextNeedsAnExistingFileAndSendsOneRequest)
{
    EXPECT_FALSE(user.CanPress(kNext));
    user.Select(L"old");
    EXPECT_FALSE(user.CanPress(kNext));
    user.Select(L"first.xml");
    // Typing has no effect in the name box of this control, which goes on showing the selected
    // file.
    user.TypeName(L"typed");
    EXPECT_EQ(user.Name(), L"first.xml");
    user.Press(kNext);
    EXPECT_EQ(TakeCalls(), Texts{L"Command 3 27 " + first});

    // Sending a request does not change the status yet; the notification does.
    EXPECT_EQ(Status(), L"");
    Push(6007);
    EXPECT_EQ(Status(), L"##COMPARE_COMPARING");
    Finish(first, L"");
    EXPECT_EQ(Status(), L"##COMPARE_NODIFFERENCE");

    // The file disappears while the result is on show. Going back must check again, or Next would
    // send the path of a missing file.
    DeleteFileW(first.c_str());
    user.Press(kBack);
    EXPECT_TRUE(user.Sees(kNext) && !user.CanPress(kNext));
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(Compare, OpeningAFileComparesItAtOnce)
{
    // A folder is entered without a request, while a file goes straight to the result page as if
    // Next had been pressed.
    user.DoubleClick(L"old");
    EXPECT_EQ(TakeCalls(), Texts{});
    user.DoubleClick(L"inner.xml");
    EXPECT_EQ(TakeCalls(), Texts{L"Command 3 27 " + inner});
    EXPECT_TRUE(user.CanPress(kBack));
}

TEST_F(Compare, ListsDifferencesAndSortsThemByCodeUnit)
{
    Start(L"first.xml");
    Finish(first, L"<Difference name='a' unit='V' source='9' destination='1'/><Difference name='B' source='10'/>"
                  L"<Difference name='c' unit='mV' destination='2'/>");
    EXPECT_EQ(Status(), L"##COMPARE_RESULT");
    EXPECT_EQ(user.Differences(), (Texts{L"a|V|9|1", L"B||10|", L"c|mV||2"}));
    for (int column = 0; const int width : {300, 80, 120, 120})
        EXPECT_EQ(ListView_GetColumnWidth(user.Item(user.kDifferences), column++), width);

    user.SortBy(0);
    // Capital B (66) comes before small a (97) by code unit, where a dictionary order would put a
    // first.
    EXPECT_EQ(user.Differences(), (Texts{L"B||10|", L"a|V|9|1", L"c|mV||2"}));
    EXPECT_EQ(Arrows(), "^---");
    // The same column again reverses the order; another column starts ascending.
    user.SortBy(0);
    EXPECT_EQ(user.Differences(), (Texts{L"c|mV||2", L"a|V|9|1", L"B||10|"}));
    EXPECT_EQ(Arrows(), "v---");
    user.SortBy(2);
    // The sources are compared as text as well: empty, then "10", then "9".
    EXPECT_EQ(user.Differences(), (Texts{L"c|mV||2", L"B||10|", L"a|V|9|1"}));
    EXPECT_EQ(Arrows(), "--^-");

    // The same file is requested again, and nothing of the old result may remain: no rows, no
    // status and no arrow.
    user.Press(kBack);
    user.Press(kNext);
    EXPECT_EQ(user.Differences(), Texts{});
    EXPECT_EQ(Status(), L"");
    EXPECT_EQ(Arrows(), "----");
}

TEST_F(Compare, ShowsOnlyTheResultOfItsLatestRequest)
{
    Start(L"first.xml");
    user.Press(kBack);
    Start(L"second.xml");
    user.Press(kBack);
    Start(L"second.xml");
    // Three requests are under way, one for the first file and two for the second. The answer for
    // the first file is no longer wanted, and of the two for the second file it is the later one
    // that must end up in the list.
    Finish(first, L"<Difference name='late'/>");
    EXPECT_EQ(user.Differences(), Texts{});
    Finish(second, L"<Difference name='earlier'/>");
    Finish(second, L"<Difference name='ours'/>");

    // Another control compares.
    Push(6007);
    // The path fits, but all requests of this control have been answered, so the failure is not
    // its own and neither the list nor the status changes.
    Push(6008, L"<CompareResult destinationFile='" + second + L"' result='0' detail='Theirs'/>");
    EXPECT_EQ(user.Differences(), Texts{L"ours|||"});
    EXPECT_EQ(Status(), L"##COMPARE_RESULT");
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(Compare, DropsWhatItCannotRead)
{
    Start(L"first.xml");
    Push(6007);
    // Not XML, no result, an unreadable result, and the wrong root element. None of them ends the
    // request, so the valid result that follows is still accepted.
    for (const wchar_t* data :
         {L"no XML %s", L"<CompareResult destinationFile='%s'/>", L"<CompareResult destinationFile='%s' result='yes'/>",
          L"<ExportResult destinationFile='%s' result='1'/>"})
        Push(6008, Format(data, first));
    EXPECT_EQ(Status(), L"##COMPARE_COMPARING");
    // A difference without a name ends the reading there: the one before it is kept, the one after
    // it is lost.
    Finish(first, L"<Difference name='a'/><Difference unit='V'/><Difference name='c'/>");
    EXPECT_EQ(user.Differences(), Texts{L"a|||"});
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(Compare, TellsOfAFailureAfterTheNotificationHasReturned)
{
    Start(L"first.xml");
    Push(6007);
    Push(6008, L"<CompareResult destinationFile='" + first + L"' result='0' detail='Damaged'/>");
    // Looks at the list without pumping messages. The message box must not open inside the
    // notification, which would hold up its sender; it appears once TakeCalls pumps.
    EXPECT_EQ(dtm->calls, Texts{});
    EXPECT_EQ(TakeCalls(), Texts{L"Message 3 |Damaged"});
    EXPECT_EQ(Status(), L"");

    // A refused request brings no result to take a text from, so the control shows its own and
    // stays on the result page.
    dtm->accepts = false;
    user.Press(kBack);
    user.Press(kNext);
    EXPECT_EQ(TakeCalls(), (Texts{L"Command 3 27 " + first, L"Message 3 |##COMPARERESULT_FAILED"}));
    EXPECT_TRUE(user.CanPress(kBack));
}

// A list at the root of the current drive reads its folder as "\", which names none, as a shell list does where it
// shows something other than a folder.
class CompareInNoFolder : public Compare
{
protected:
    void SetUp() override
    {
        // The path "\" stands for the root of the current drive, so the current folder must be
        // there before the control opens.
        std::filesystem::current_path(root);
        std::ofstream(std::filesystem::path(root + name)) << "";
        Open(kCompare, L"\\");
    }
    void TearDown() override
    {
        std::filesystem::remove(root + name);
        std::filesystem::current_path(before);
    }

    const std::filesystem::path before = std::filesystem::current_path();
    // The first three characters of the path are the drive with its backslash, as in "C:\". The
    // file gets a new GUID as its name, since the root is shared and TearDown deletes the file.
    const std::wstring root = folder.Path().substr(0, 3);
    const std::wstring name = CreateGuidString() + L".xml";
};

TEST_F(CompareInNoFolder, AFileOpenedThereIsNotCompared)
{
    user.DoubleClick(name);
    EXPECT_EQ(TakeCalls(), Texts{});
    EXPECT_TRUE(user.Sees(kNext) && !user.CanPress(kNext));
}

} // namespace
