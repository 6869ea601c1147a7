// Export, compare and the two ways to print.
#include "tests/support/TempFolder.h"
#include "tests/system/Fixtures.h"
#include "tests/system/ShellSpy.h"

namespace {

using enum ENotification;

constexpr int kStandardPrint = 7, kPrivatePrint = 8;

using Documents = EitherEdition<SynchronizedDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Documents);

// Gives one line for each difference: name, value in the project, value in the file, as in
// "Segment 2->Segment voltage 25.50 23.80". The result must be 1 even when there are differences;
// without that check a failed comparison with no children would pass for an equal one.
Texts DifferencesOf(const CXMLNode& result)
{
    EXPECT_EQ(result.Attribute(L"result"), L"1");
    Texts lines;
    for (const CXMLNode& each : result.Children())
        lines.push_back(each.Attribute(L"name") + L' ' + each.Attribute(L"source") + L' ' +
                        each.Attribute(L"destination"));
    return lines;
}

TEST_P(Documents, ExportedFileComparesEqualUntilTheModuleChanges)
{
    const TempFolder folder;
    // The umlaut, the omega, the ampersand and the quotes test both the handling of Unicode paths
    // and the escaping in the XML that carries the path. The reason below does the same for an
    // attribute of the exported file.
    const std::wstring path = folder.Path(L"Gr\u00FC\u03A9 & 'co'.xml");
    const std::wstring reason = L"<'Pr\u00FCfung' & \"\u03A9\">";
    EXPECT_EQ(client->Export(path, reason).Attribute(L"result"), L"1");
    const CXMLNode file = GetXMLLoader().LoadFromFile(path).Root();
    ExpectFinishedTexts(file.Xml());
    EXPECT_EQ(file.Attribute(L"exportReason"), reason);
    EXPECT_EQ(file.SelectAll(L"//Device").size(), 256u);
    EXPECT_EQ(file.SelectAll(L"//Parameter").size(), edition == EEdition::Strale ? 2562u : 2552u);
    EXPECT_EQ(DifferencesOf(client->Compare(path)), Texts{});
    // Export and compare work on values that the DTM already holds, so neither sends a request.
    EXPECT_EQ(channel->Transcript(), Texts{});

    module->Set(SegmentAt(2, segment::Voltage), 25.5);
    // The new voltage exists only in the module until segment 2 is read again; a comparison before
    // that would still find no difference.
    ASSERT_TRUE(client->Refresh(2));
    const Texts voltage = {L"Segment 2->Segment voltage 25.50 23.80"};
    EXPECT_EQ(DifferencesOf(client->Compare(path)), voltage);

    // The file exists by now, so each export asks before it overwrites. The No leaves the old file
    // in place, which the unchanged difference proves, and the Yes replaces it.
    frame.Container().answers = {L"buttonNo", L"buttonYes"};
    EXPECT_EQ(client->Export(path, L"").Attribute(L"detail"), Text(L"EXPORTRESULT_CANCELED"));
    EXPECT_EQ(DifferencesOf(client->Compare(path)), voltage);
    EXPECT_EQ(client->Export(path, L"").Attribute(L"result"), L"1");

    // The data set keeps what was read.
    ASSERT_TRUE(frame.Upload());
    CFrame later;
    // This frame is given no channel, so its values can come only from the saved data set.
    later.Open(frame.SavedDataSet());
    EXPECT_EQ(DifferencesOf(CDiagnosisClient::Open(later)->Compare(path)), Texts{});
    later.Release();
}

TEST_F(OfflineDtm, ExportAndCompareAlwaysAnswer)
{
    const TempFolder folder;
    EXPECT_EQ(client->Export(folder.Path(L"missing\\a.xml"), L"").Attribute(L"detail"),
              Text(L"EXPORTRESULT_DEST_CANNOT_OVERRIDE"));
    // Clears the notification of the export above, so that the Await below cannot take it for the
    // answer to the command without a path.
    Settle();
    Command(EUICommand::eExport, L"<Export/>");
    EXPECT_EQ(Parse(client->Await(ExportFinished)).Root().Attribute(L"result"), L"0");

    const auto failure = [&](const std::wstring& path) { return client->Compare(path).Attribute(L"detail"); };
    EXPECT_EQ(failure(folder.Path(L"missing.xml")), Text(L"COMPARERESULT_DEST_INVALID"));
    // A file with a document type definition is turned down like one that is missing, whereas
    // well-formed XML of another kind gets as far as the comparison and fails there.
    EXPECT_EQ(failure(folder.Write(L"dtd.xml", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>")),
              Text(L"COMPARERESULT_DEST_INVALID"));
    EXPECT_EQ(failure(folder.Write(L"other.xml", "<a/>")), Text(L"COMPARERESULT_FAILED"));
}

TEST_P(Documents, StandardPrintIsPreparedForTheFrameAndHandedOutOnce)
{
    const auto enabled = [&] {
        return Parse(frame.GetFunctions()).SelectText(L"//Function[@functionId='7']/Status/@enabled");
    };
    const auto fetch = [&](const std::wstring& call) {
        return CallForText(frame.Dtm(), &IDtmDocumentation::GetDocumentation, call);
    };
    EXPECT_EQ(fetch(FunctionCall(kStandardPrint)), L"");
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::InvokeFunctionRequest, L"print", FunctionCall(kStandardPrint)));
    // The function stays disabled from the request until the document is fetched. The fetch uses
    // the arguments of OnPrint as its call, and a second fetch with the same call gets an empty
    // text.
    EXPECT_EQ(enabled(), L"0");
    const std::wstring call = events.Await(L"OnPrint");
    const std::wstring text = fetch(call);
    EXPECT_EQ(enabled(), L"1");
    EXPECT_EQ(fetch(call), L"");

    ExpectFinishedTexts(text);
    const std::vector<CXMLNode> sections = Parse(text).Select(L"/FDT/DocumentVariables").Children();
    // The sum is 41 sections. The first three are general, so index 3 is the first segment.
    ASSERT_EQ(sections.size(), 3u + 8 + 30) << "general, resource, system, the segments and their devices";
    EXPECT_EQ(sections[3].Attribute(L"name"), L"Segment 1 TB SEGMENT_1");
    EXPECT_EQ(sections[3].SelectWhere(L"DocumentVariable", L"name", L"Segment voltage").Attribute(L"display"),
              L"24.10");

    // A control may ask too, and a frame may fetch the document from inside the signal.
    std::wstring again;
    // The fetch runs inside the signal, so the document has to be complete before OnPrint is
    // raised.
    events.listener = [&](const CEventLog::Event& event) {
        if (event.name == L"OnPrint")
            again = fetch(event.arguments);
    };
    EXPECT_TRUE(client->Execute(EUICommand::ePrintRequest));
    events.Await(L"OnPrint");
    EXPECT_TRUE(again == text);
    EXPECT_EQ(enabled(), L"1");
}

TEST_P(Documents, PrivatePrintOpensAPageWithItsPictures)
{
    // The flag from InvokeFunctionRequest only says that the request was accepted. Whether
    // printing worked comes with the event, so a failed print still passes the check inside and
    // returns false.
    const auto print = [&] {
        EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::InvokeFunctionRequest, L"print", FunctionCall(kPrivatePrint)));
        return events.Await(L"OnInvokedFunctionFinished") == L"print 1";
    };
    ShellSpy shell;
    EXPECT_TRUE(print());
    ASSERT_EQ(shell.opened.size(), 1u);
    const std::filesystem::path path = shell.opened[0];
    EXPECT_EQ(path.extension(), L".html");

    std::string page = shell.folder.Read(path.filename().wstring());
    // In UTF-16 each ASCII character has a zero byte beside it. Dropping these bytes lets the page
    // be searched for plain ASCII texts.
    std::erase(page, '\0');
    for (const char* text : {"REACTOR-A", "24.10", "FV-2107", "image_alert.bmp", "image_prealert.bmp", "</html>"})
        EXPECT_NE(page.find(text), page.npos) << text;
    ExpectFinishedTexts(std::wstring(page.begin(), page.end()));
    for (const wchar_t* picture : {L"image_noalert.bmp", L"image_prealert.bmp", L"image_alert.bmp"})
        EXPECT_TRUE(shell.folder.Read(picture).starts_with("BM"));
    EXPECT_EQ(events.Of(L"UserDialog"), Texts{});

    shell.canOpen = false;
    EXPECT_FALSE(print());
    EXPECT_EQ(events.Of(L"UserDialog").size(), 1u);
}

} // namespace
