#include "tests/system/Fixtures.h"

namespace {

using Upload = EitherEdition<OfflineDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Upload);

TEST_P(Upload, FirstIsSilentAndOneThatTheFrameAsksForFillsTheDataSet)
{
    const size_t fieldDiagnostics = edition == EEdition::Strale ? 2 : 0;
    const auto limit = [](const CXMLNode& control) { return std::stod(control.Attribute(L"value")); };
    const double before = limit(Offline(kSegment1VoltageHigh));
    module->Set(SegmentAt(1, segment::VoltageLimits)[limit::High], 29.5);

    ASSERT_NO_FATAL_FAILURE(GoOnline());
    EXPECT_EQ(Requests(L"FmsReadRequest").size(), 344 + fieldDiagnostics);
    EXPECT_EQ(client->Notified(ENotification::UploadProgress).size(), 11u);
    EXPECT_EQ(events.Lines({L"OnOnlineStateChanged", L"OnProgress", L"OnUploadFinished", L"OnErrorMessage"}),
              Texts{L"OnOnlineStateChanged 1"});
    EXPECT_EQ(limit(Online(kSegment1VoltageHigh)), 29.5);
    EXPECT_EQ(limit(Offline(kSegment1VoltageHigh)), before);

    Settle();
    EXPECT_TRUE(frame.Upload());
    EXPECT_EQ(Requests(L"FmsReadRequest").size(), 291 + fieldDiagnostics);
    EXPECT_EQ(Writes(), Texts{});
    EXPECT_EQ(events.Of(L"OnProgress").size(), 12u);
    EXPECT_EQ(events.Lines({L"LockDataSet", L"SaveRequest", L"UnlockDataSet"}),
              (Texts{L"LockDataSet", L"SaveRequest", L"UnlockDataSet"}));
    EXPECT_EQ(limit(Offline(kSegment1VoltageHigh)), 29.5);
    EXPECT_EQ(Info(L"dataSetState"), L"allDataLoaded");
}

TEST_F(OnlineDtm, EditedLimitReachesTheModuleWhenApplied)
{
    client->TakeOverDeviceValues();
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"30"), L"");
    EXPECT_FALSE(frame.Download());
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(Writes(), Texts{L"2268 4200000041F0000041A0000041A00000"});
    EXPECT_EQ(events.Of(L"OnDownloadFinished"), Texts{});
}

TEST_F(OfflineDtm, ChannelReleasedInTheMiddleOfAnUploadCanBeSetAgainAtOnce)
{
    channel->Inject({.kind = EFault::Hold, .index = 5102});
    frame.SetCommunication(channel.get());
    AwaitRequest(L"FmsReadRequest 5102");
    events.listener = [&](const CEventLog::Event& event) {
        if (event.name == L"OnProgress")
            channel->ReleaseHeldResponses();
    };
    frame.ReleaseCommunication();
    EXPECT_EQ(client->AwaitUpload(), L"Canceled");
    EXPECT_EQ(events.Of(L"OnProgress").back(), L"100 0 Disconnecting from the device");
    EXPECT_FALSE(channel->IsConnected() || frame.Container().locked);
    GoOnline();
}

} // namespace
