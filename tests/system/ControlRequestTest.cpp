// What a control can ask of the DTM beside its pages: the queue of commands, other controls, dialogs, the audit trail.
#include "tests/system/Fixtures.h"

namespace {

using enum ENotification;
using enum EUICommand;

using ControlRequests = SynchronizedDtm;

// A read of this parameter alone goes out as 2023.1, which is why the tests inject their fault at
// index 2023.
constexpr uint32_t kFeedAHighHigh = 0x01170001;

TEST_F(ControlRequests, QueuedReadsAreTakenBackByKeyAndMayBeAskedForAgain)
{
    const auto read = [&](const wchar_t* key, uint32_t id) {
        Call(frame.Dtm(), &IParameterAccess::RequestParameterRead, client->kOnlineView, key, id, VARIANT_FALSE, 0);
    };
    // The held answer to 2216 keeps the first read in progress, so the reads asked for next must
    // wait in the queue, the only place where they can still be taken back.
    channel->Inject({.kind = EFault::Hold, .index = 2216});
    read(L"first", kSegment1Voltage);
    AwaitRequest(L"FmsReadRequest 2216");
    channel->ForgetRequests();
    read(L"first", kSegment1VoltageHigh);
    // The same key and parameter once more while the first request still waits: the two are folded
    // into one, so 2268.2 goes out a single time.
    read(L"first", kSegment1VoltageHigh);
    read(L"second", kFeedAHighHigh);
    // Taking back "second" removes its read of 2023.1 from the queue and leaves the one under
    // "first" alone.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IParameterAccess::CancelParameterReads, L"second", VARIANT_FALSE));
    channel->ReleaseHeldResponses();
    client->AwaitIdle();
    EXPECT_EQ(Requests(L"FmsReadRequest"), Texts{L"2268.2"});

    Settle();
    channel->Inject({.kind = EFault::CommunicationError, .index = 2023});
    // Neither the earlier cancel nor a failed attempt may leave the read marked as waiting, or a
    // later request would be dropped as a duplicate. Waiting for idle inside the loop keeps the
    // two attempts from being folded into one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        read(L"second", kFeedAHighHigh);
        client->AwaitIdle();
    }
    EXPECT_EQ(Requests(L"FmsReadRequest"), (Texts{L"2023.1", L"2023.1"}));
    ASSERT_EQ(events.Of(L"OnErrorMessage").size(), 2u);
    EXPECT_EQ(events.Of(L"OnErrorMessage")[0], Text(L"DEVICE_COMMUNICATION_ERROR"));
    EXPECT_PRED2(Contains, events.Of(L"OnErrorMessage")[1], Online(kFeedAHighHigh).Attribute(L"label"));
}

TEST_F(ControlRequests, TakingBackTheWritesLeavesTheWaitingReadsCounted)
{
    const auto read = [&](uint32_t id) {
        Call(frame.Dtm(), &IParameterAccess::RequestParameterRead, client->kOnlineView, L"page", id, VARIANT_FALSE, 0);
    };
    channel->Inject({.kind = EFault::Hold, .index = 2216});
    read(kSegment1Voltage);
    AwaitRequest(L"FmsReadRequest 2216");
    channel->ForgetRequests();
    read(kSegment1VoltageHigh);
    EXPECT_TRUE(client->Execute(eCancelParameterWrites));
    // This repeats a read that is still queued. Had the cancel of the writes wiped the record of
    // waiting reads but not the queue, 2268.2 would go out twice; had it emptied the queue as
    // well, the read from before the cancel would be lost.
    read(kSegment1VoltageHigh);
    channel->ReleaseHeldResponses();
    client->AwaitIdle();
    EXPECT_EQ(Requests(L"FmsReadRequest"), Texts{L"2268.2"});
}

TEST_F(ControlRequests, ViewRequestGivesWayToATransferThatWaitsBehindIt)
{
    EXPECT_TRUE(client->StartMethod(L"m_set_date_time"));
    EXPECT_TRUE(client->NextMethodPage());
    EXPECT_TRUE(client->Execute(eViewRequest, L"<ViewDescription blockIndex='1' deviceIndex='0' dataMode='0'/>"));
    EXPECT_TRUE(client->Execute(eApplyChanges));
    // The method, still open on its page, holds up both commands. Its end gives the view request
    // its turn, which is then called off because the apply is waiting behind it.
    client->AnswerMethod(L"cancel");
    EXPECT_EQ(Parse(client->Await(ViewRefreshFailed)).Root().Attribute(L"errorMessage"),
              Text(L"CYCLIC_READING_CANCELED"));
    EXPECT_EQ(client->Await(DownloadFinished), L"Success");
}

TEST_F(OfflineDtm, AuditTrailHearsOfEditsWhenTheyAreAppliedAndNotOfThoseThrownAway)
{
    const auto changes = [&] {
        Texts values;
        // An event without a new value adds an empty text instead of being skipped, so an
        // unexpected event still breaks the comparison.
        for (const std::wstring& event : events.Of(L"OnAuditTrailEvent"))
            values.push_back(Parse(event).SelectText(L"//ChangedTo//@fdt:display").value_or(L""));
        return values;
    };
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"28"), L"");
    // Taking over the device values discards the edit to 28: the value is 32.00 again, and 28 must
    // not turn up in the trail later.
    client->TakeOverDeviceValues();
    EXPECT_EQ(Offline(kSegment1VoltageHigh).Attribute(L"value"), L"32.00");
    EXPECT_EQ(client->Edit(kFeedAHighHigh, L"31.5"), L"");
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"29"), L"");
    EXPECT_EQ(changes(), Texts{});
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(changes(), (Texts{L"31.50", L"29.00"}));
    EXPECT_EQ(events.Lines({L"OnStartTransaction", L"OnEndTransaction"}),
              (Texts{L"OnStartTransaction", L"OnEndTransaction"}));
}

TEST_F(OfflineDtm, ControlHasTheFrameOpenAnotherUnlessItIsOpen)
{
    frame.Container().openControl = nullptr;
    frame.GetFunctions();
    EXPECT_TRUE(client->Execute(eOpenCompareUI));
    EXPECT_EQ(Parse(events.Await(L"OpenActiveXControlRequest")).SelectText(L"//@func:functionId"), L"5");

    frame.Container().refused = {L"OpenActiveXControlRequest"};
    EXPECT_THROW(client->Execute(eOpenExportUI), _com_error);
    CDiagnosisClient::Open(frame, L"KWZT563ZDTM_ExportUI.UICtrl");
    EXPECT_TRUE(client->Execute(eOpenExportUI));
    // One request came from the compare command and one from the refused export command. The last
    // command found the export control open and added none.
    EXPECT_EQ(events.Of(L"OpenActiveXControlRequest").size(), 2u);
}

TEST_F(OfflineDtm, ControlAsksTheUserThroughTheFrame)
{
    constexpr LONG kQuestion = 2, kYesNo = 4, kDefaultYes = 5, kPressedYes = 6;
    LONG pressed = 0;
    Call(frame.Dtm(), &IUserInteraction::AskUser, kQuestion, L"Title", L"<Sure?>", kYesNo, kDefaultYes, &pressed);
    EXPECT_EQ(pressed, kPressedYes);
    EXPECT_EQ(events.Of(L"UserDialog"), Texts{L"messageQuestion buttonsYesNo <Sure?>"});

    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrivateDialogEnabled, VARIANT_FALSE));
    Call(frame.Dtm(), &IKWZT563ZDTMAccess::OpenOnlineHelp, L"31");
    EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{Text(L"CANNOT_OPEN_PRIVATE_DIALOG")});
}

TEST_F(OfflineDtm, OfflinePageGetsTheControlsThatItLists)
{
    // The first tag is a parameter ID in decimal: 18284545 is 0x01170001, the same as
    // kFeedAHighHigh. The second names no parameter with a value, and the third names a method.
    const std::wstring list = L"<ListOfControls><Control tag='18284545'/><Control tag='1'/>"
                              L"<Control tag='m_set_date_time'/></ListOfControls>";
    const std::wstring answer = CallForText(frame.Dtm(), &IParameterAccess::GetViewData, 1, list);
    ExpectFinishedTexts(answer);
    const std::vector<CXMLNode> controls = Parse(answer).Root().Children();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].Attribute(L"value"), L"30.00");
    // A tag without a value still gets its entry, so the answer keeps the order and length of the
    // list.
    EXPECT_EQ(controls[1].FindAttribute(L"value"), std::nullopt);
    EXPECT_EQ(controls[2].Attribute(L"onlineMethod"), L"1");

    // No parameter of this device has an action that goes with editing it.
    EXPECT_FALSE(client->Execute(ePreEditActionDeviceDisconnect, list, 1));
    EXPECT_FALSE(client->Execute(ePostEditActionDeviceDisconnect, L"18284545", 1));
}

} // namespace
