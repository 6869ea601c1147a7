/*
 * Drives uploads from a simulated module and checks the reads sent, the progress shown, the audit
 * entry and what reaches the data set. Traffic() hands over the recorded reads and starts a new
 * list, so a count covers what was sent since the previous call. An injected fault is used up by
 * the upload it hits, which lets the next one succeed without any reset.
 */
#include "tests/device/transfer/ConnectedModule.h"

using host::EFault;

namespace {

constexpr ParameterId kSegment8Voltage = 0x14100000;
constexpr ParameterId kSegment5Alarms = 0x11400000;
// What these offline parameters hold until an upload stores a value, so finding it afterwards
// proves that the data set was left alone.
constexpr double kNeverRead = 1;

TEST_F(ConnectedModule, FirstUploadReadsEverythingAndLaterOnesTheMeasurements)
{
    EXPECT_EQ(Upload(), Success);
    Texts traffic = Traffic();
    EXPECT_EQ(traffic.size(), 340u);
    EXPECT_EQ(Slice(traffic, 0, 22), (Texts{L"405",  L"416",  L"4003", L"442",  L"443",    L"400.1", L"5002", L"2000.1",
                                            L"2034", L"2027", L"5000", L"5003", L"5102",   L"5103",  L"5100", L"5104",
                                            L"5105", L"5106", L"5107", L"5108", L"2200.1", L"2232"}));
    EXPECT_EQ(Progress(), (std::vector{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_EQ(dtm.Notified(ENotification::UploadProgress).at(4),
              L"<progress\tmessage='Segment 2 read (40 %)' pos='40' />");
    EXPECT_EQ(dtm.Notified(ENotification::UploadFinished), Texts{L"Succeeded"});
    EXPECT_TRUE(LastAuditEventIs(L"Upload finished."));
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::AllDataLoaded);
    EXPECT_EQ(dtm.Errors(), Texts{});

    EXPECT_EQ(Offline(kSegment8Voltage), 25.1f);
    EXPECT_FALSE(DataSet().IsModified());
    EXPECT_EQ(service.GetModuleTag(), L"T563Z");
    EXPECT_EQ(service.GetDeviceState(1, 6), 3u);
    EXPECT_EQ(service.GetDeviceState(1, 7), 0u);

    // A repeated upload saves 340 - 287 = 53 reads; SetOfflineChangesApplied() makes the one after
    // it complete again.
    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Traffic().size(), 287u);
    service.SetOfflineChangesApplied();
    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Traffic().size(), 340u);
}

TEST_F(ConnectedStraleModule, UploadAlsoReadsTheFieldDiagnostics)
{
    module.Set(host::ResourceAt(host::resource::MaintenancePriority), 7);

    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Slice(Traffic(), 0, 8), (Texts{L"405", L"416", L"4000", L"457", L"4003", L"465", L"466", L"400.1"}));
    EXPECT_EQ(Offline(FieldDiagnostics::kPriority), 7);
}

TEST_F(ConnectedModule, QuietUploadGivesTheDataSetOnlyTheAlarms)
{
    DataSet().ClearCommittedChanges();
    quiet = true;

    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Online(kSegment8Voltage), 25.1f);
    EXPECT_EQ(Offline(kSegment8Voltage), kNeverRead);
    EXPECT_EQ(Offline(kSegment5Alarms), 0x30000000);
    EXPECT_TRUE(service.CanDownload());
    EXPECT_FALSE(DataSet().HasCommittedChanges());
    // Progress() stays empty in quiet mode, while the DTM still gets its eleven steps from 0 to
    // 100 %.
    EXPECT_EQ(Progress(), std::vector<int>{});
    EXPECT_EQ(dtm.Notified(ENotification::UploadProgress).size(), 11u);
}

TEST_F(ConnectedModule, QuietUploadCanBeTakenOverWhileItRuns)
{
    quiet = true;
    // Read 3632 comes so late that the steps up to 90 have already passed in silence and just the
    // last two are shown. The voltage still reaches the data set, so the flag must be looked at
    // again after the start.
    OnRead(3632, [&] { quiet = false; });

    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Progress(), (std::vector{100, 100}));
    EXPECT_EQ(Offline(kSegment8Voltage), 25.1f);
}

TEST_F(ConnectedModule, FailedUploadLeavesTheDataSetAndIsRepeatedInFull)
{
    // After a refusal or a short reply it goes on; after an error of the channel it cannot.
    for (const auto& [fault, reads] :
         {std::pair{EFault::DeviceError, 340u}, {EFault::ShortData, 340u}, {EFault::CommunicationError, 17u}}) {
        // Index 5105 is the 17th read in the list of the first test, hence 17 reads when the
        // channel breaks there.
        channel->Inject({.kind = fault, .index = 5105});

        EXPECT_EQ(Upload(), Error);
        EXPECT_EQ(Traffic().size(), reads);
        EXPECT_EQ(dtm.Errors().back(), TranslateText(L"UPLOADING_ERROR"));
        EXPECT_EQ(dtm.Notified(ENotification::UploadFinished), Texts{});
        EXPECT_EQ(Progress().back(), 100);
        EXPECT_TRUE(LastAuditEventIs(L"Error during Upload."));
        EXPECT_EQ(dtm.dataSetState, FdtDataSetState::Default);
        EXPECT_EQ(Offline(kSegment8Voltage), kNeverRead);
    }
    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Traffic().size(), 340u);
}

TEST_F(ConnectedModule, CancelEndsTheUploadAfterTheCurrentRead)
{
    // A cancel given before the start is kept for the next upload, which ends without a read. It
    // is then used up: the second upload gets as far as 2633.
    service.CancelUpload();
    EXPECT_EQ(Upload(), Canceled);
    EXPECT_EQ(Traffic(), Texts{});
    EXPECT_EQ(Progress(), (std::vector{0, 100}));

    OnRead(2633, [&] { service.CancelUpload(); });
    EXPECT_EQ(Upload(), Canceled);
    EXPECT_EQ(Traffic().back(), L"2633");
    EXPECT_TRUE(LastAuditEventIs(L"Upload aborted."));
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::Default);
    EXPECT_EQ(Offline(0x02100000), kNeverRead);
    EXPECT_EQ(dtm.Errors(), Texts{});
}

} // namespace
