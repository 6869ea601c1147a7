/*
 * Runs downloads from the offline data set to the simulated module and checks which objects
 * travel, in what order, and what remains after a fault or a cancel. Most tests first let
 * TakeOverTheModule make both sides equal, then edit offline values and perform the download, so
 * the traffic shows those edits alone. A changed limit goes out as its object and is read back; a
 * large number of them goes out as views. The online memory takes part in deciding what to send,
 * so a value that was not confirmed must be sent again.
 */
#include "tests/device/transfer/ConnectedModule.h"

using host::EFault;

namespace {

constexpr ParameterId kVoltageHigh = 0x02440002;
// A limit is written with its whole record of four floats, here 32, 30, 20 and 20, where 41F00000
// is the edited 30. The second entry, without a value, is the read that follows.
const H1Bench::Texts kVoltageWritten = {L"2268=4200000041F0000041A0000041A00000", L"2268"};

class Download : public ConnectedModule
{
protected:
    ETransferResult Perform() { return service.PerformDownloadToDevice(); }

    // The indexes that were written or read.
    Texts Objects()
    {
        Texts objects = Traffic();
        // A read has no equals sign, so find returns npos and the whole text is kept.
        for (std::wstring& object : objects)
            object = object.substr(0, object.find(L'='));
        return objects;
    }

    // Gives segment 1 as many devices, each with an edited limit.
    void EditDevices(int count)
    {
        for (int position = 1; position <= count; ++position)
            module.Connect(1, position, 20 + position, "D", 800);
        // The devices must be connected before the upload and edited after it, as the upload fills
        // the data set from the module.
        TakeOverTheModule();
        for (int position = 1; position <= count; ++position)
            Edit(Device::RetransmissionsLimit(1, position), L"500");
    }
};

TEST_F(Download, WritesNothingWhenOnlyMeasurementsDiffer)
{
    TakeOverTheModule();
    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(Progress(), (std::vector{0, 100}));

    // The module moves on in a measurement and in its actual mode. The upload brings both in, as
    // the 0x80 below shows, but neither may cause a write.
    module.Set(host::SegmentAt(1, host::segment::Voltage), 22);
    module.Set(host::SegmentAt(1, host::block::Mode)[2], 0x80);
    quiet = true;
    Upload();
    Forget();
    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(Traffic(), Texts{});
    EXPECT_EQ(Online(0x02050002), 0x80);
}

TEST_F(Download, WritesAChangedLimitWithItsRecordAndReadsItBack)
{
    TakeOverTheModule();
    Edit(kVoltageHigh, L"30");
    EXPECT_FALSE(service.CanDownload());
    EXPECT_NE(dtm.Calls(L"UserDialog").at(0).find(L"changed but not applied"), std::wstring::npos);
    DataSet().CommitEdit();
    EXPECT_TRUE(service.CanDownload());

    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(Traffic(), kVoltageWritten);
    EXPECT_EQ(Progress(), (std::vector{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_TRUE(LastAuditEventIs(L"Download finished."));
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::AllDataLoaded);
}

TEST_F(Download, SendsAValueThatItsTextWouldRound)
{
    TakeOverTheModule();
    Parameter(EMemoryId::Offline, kVoltageHigh).GetValueWrapper().SetFloat(30.00001f);

    EXPECT_EQ(Perform(), Success);
    // 41F00000 is 30, and one step of a float is about 0.0000019 there, so 30.00001 lies five
    // steps higher. Shown with two decimals it would be plain 30.00.
    EXPECT_EQ(module.Hex(2268, 2), L"41F00005");
}

TEST_F(Download, GoesBlockByBlockAndSkipsEmptyPositions)
{
    TakeOverTheModule();
    Edit(Device::Id(2, 1, Device::kTag), L"NEW");
    Edit(Device::RetransmissionsLimit(2, 1), L"9");
    Edit(Device::Id(2, 9, Device::kTag), L"NOBODY");
    Edit(Device::RetransmissionsLimit(2, 9), L"9");
    Edit(Segment::Id(2, Segment::kTag), L"NEW");
    Edit(0x0E050001, L"128");
    Edit(0x01170002, L"29");
    Edit(System::kMonitoredSegments, L"8192");
    Edit(0x03050004, L"128");
    Edit(FieldDiagnostics::kPriority, L"3");

    EXPECT_EQ(Perform(), Success);
    // The order is that of the blocks and not of the edits. The limits 2023 and 2477 are read
    // back, the other objects are not. Position 9 of segment 2 is empty, so its tag and limit are
    // left out, and this edition does not send the field diagnostics priority either.
    EXPECT_EQ(Objects(), (Texts{L"405.4", L"2028", L"2023", L"2023", L"2405.1", L"2415", L"2432.2", L"2477", L"2477"}));
    // Bit strings count from the highest bit of the first byte: 8192 is bit 13, which is 04 in the
    // second byte.
    EXPECT_EQ(module.Hex(2028), L"0004");
}

TEST_F(ConnectedStraleModule, DownloadWritesTheFieldDiagnosticsSettings)
{
    TakeOverTheModule();
    Edit(FieldDiagnostics::kAlarmUnacknowledged, L"2");
    Edit(FieldDiagnostics::kPriority, L"3");
    Edit(FieldDiagnostics::kMask, L"1");
    Edit(FieldDiagnostics::kMap, L"2");

    EXPECT_EQ(service.PerformDownloadToDevice(), Success);
    // The first two are bit strings, so the values 2 and 1 become 40000000 and 80000000; priority
    // and map are plain numbers.
    EXPECT_EQ(Traffic(), (Texts{L"449=40000000", L"453=80000000", L"461=03", L"457.1=02"}));
}

TEST_F(Download, UnconfirmedWriteFailsItAndIsSentAgain)
{
    TakeOverTheModule();
    Edit(kVoltageHigh, L"30");
    for (const EFault fault : {EFault::DeviceError, EFault::CommunicationError}) {
        channel->Inject({.kind = fault, .service = L"FmsWriteRequest"});

        EXPECT_EQ(Perform(), Error);
        // The online value stays at 32 after the failure. This difference from the offline 30 is
        // what makes the next download send the limit again.
        EXPECT_EQ(Online(kVoltageHigh), 32);
        EXPECT_EQ(Offline(kVoltageHigh), 30);
        EXPECT_EQ(dtm.Errors().back(), TranslateText(L"DOWNLOADING_ERROR"));
        EXPECT_TRUE(LastAuditEventIs(L"Download finished with error."));
        EXPECT_EQ(dtm.dataSetState, FdtDataSetState::ValidModified);
    }
    Forget();
    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(Traffic(), kVoltageWritten);
}

TEST_F(Download, WritesALimitThatCouldNotBeCompared)
{
    TakeOverTheModule();
    module.Set(host::SystemAt(host::unit::FeedALimits)[2], 25);
    // The module's limit changes to 25 and the read that would reveal it fails. The value then
    // counts as unknown, so the download sends the offline 30 although nobody edited it.
    channel->Inject({.kind = EFault::DeviceError, .index = 2023});
    service.ReadParameter(0x01170002);
    Forget();

    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(module.Get(host::SystemAt(host::unit::FeedALimits)[2]), 30);
    EXPECT_EQ(Objects(), (Texts{L"2023", L"2023"}));
}

TEST_F(Download, SendsLimitsAppliedOfflineThoughTheUploadBeforeItFailed)
{
    TakeOverTheModule();
    Edit(kVoltageHigh, L"30");
    // After this the online memory agrees with the offline one while the module still has the old
    // limit, so comparing the two memories would not be enough to send it.
    service.SyncOnlineVMFromOfflineVM();
    service.SetOfflineChangesApplied();
    quiet = true;
    channel->Inject({.kind = EFault::CommunicationError, .index = 405});
    EXPECT_EQ(Upload(), Error);

    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(module.Hex(2268, 2), L"41F00000");
    Forget();
    EXPECT_EQ(Perform(), Success);
    EXPECT_EQ(Traffic(), Texts{});
}

TEST_F(Download, UploadAfterAFailedOneFindsWhatTheDeviceTook)
{
    TakeOverTheModule();
    Edit(kVoltageHigh, L"30");
    // The answer to the write is unusable although the module has taken the value. The upload must
    // therefore find 30 in the module; had the write been lost, it would bring back 32.
    channel->Inject({.kind = EFault::Malformed, .service = L"FmsWriteRequest"});
    EXPECT_EQ(Perform(), Error);

    EXPECT_EQ(Upload(), Success);
    EXPECT_EQ(Offline(kVoltageHigh), 30);
}

TEST_F(Download, WritesUpTo29ObjectsOneByOne)
{
    EditDevices(29);
    EXPECT_EQ(Perform(), Success);
    // Each of the 29 limits is written and read back, which makes 58 entries.
    EXPECT_EQ(Objects().size(), 58u);
}

TEST_F(Download, Writes30AsAViewAndRepeatsOnlyWhatWasRefused)
{
    EditDevices(30);
    channel->Inject({.kind = EFault::DeviceError, .index = 5106});

    EXPECT_EQ(Perform(), Error);
    EXPECT_EQ(Objects(), (Texts{L"5104", L"5105", L"5106", L"5107", L"5108"}));
    // Device 30 has its new limit, so the objects after the refused one were still sent.
    EXPECT_EQ(module.Get(host::RetransmissionsLimitAt(1, 30)), 500);

    // That object holds the limits of devices 9 to 16.
    EXPECT_EQ(Perform(), Success);
    const Texts objects = Objects();
    // Eight devices with a write and a read each. Device 1 has index 2277 and each further device
    // lies 3 higher, so device 9 is 2277 + 8 * 3 = 2301.
    EXPECT_EQ(objects.size(), 16u);
    EXPECT_EQ(objects.front(), L"2301");
}

TEST_F(Download, CancelLetsTheSegmentFinish)
{
    TakeOverTheModule();
    Edit(kVoltageHigh, L"30");
    Edit(Device::RetransmissionsLimit(1, 1), L"9");
    Edit(0x0E440002, L"30");
    // The cancel arrives during the first write of segment 1. The limit of its device, 2277, is
    // still sent and read back, while segment 2 is not begun.
    module.application.objects.OnWrite(2268, [&](auto, auto) { service.CancelDownload(); });

    EXPECT_EQ(Perform(), Canceled);
    EXPECT_EQ(Objects(), (Texts{L"2268", L"2268", L"2277", L"2277"}));
    EXPECT_TRUE(LastAuditEventIs(L"Download aborted."));
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::ValidModified);
    EXPECT_EQ(Online(0x0E440002), 32);
}

} // namespace
