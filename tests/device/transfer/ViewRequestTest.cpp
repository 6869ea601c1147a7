/*
 * Checks the requests that views make of a connected module: refreshing a page, scanning for live
 * devices, tracking alarms, pressing buttons and reading back limits. A refresh first scans the
 * system, the segments and their devices, then reads what the page itself needs, and reports its
 * outcome to the DTM by notification. The scan depends on what earlier scans learned, so the order
 * of requests within a test matters. Block indexes follow a pattern that explains the numbers
 * below: segment s starts at 2023 + 200 * s, and its device n is at 2031 + 200 * s + n.
 */
#include "tests/device/transfer/ConnectedModule.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlLoader.h"
#include "device/views/KWZUIService.h"
#include "model/ff/FFViewService.h"
#include "model/services/AuditService.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

using host::EFault;

namespace {

// The plant has 30 live devices: the system block's error word, two reads a segment and two a device.
constexpr size_t kSteadyScan = 1 + 8 * 2 + 30 * 2;

// Fixture whose module has already been taken over, so that a refresh starts from known devices
// and costs the steady 1 + 16 + 60 = 77 reads.
class ViewRequest : public ConnectedModule
{
protected:
    void SetUp() override { TakeOverTheModule(); }

    // The traffic that it causes.
    Texts Request(const std::wstring& attributes = L"blockIndex='1' dataMode='1'")
    {
        // Earlier traffic and notifications must go first, because the tests count what this one
        // request causes.
        Forget();
        // Command 23 answers true even for a request that cannot be served; the failure shows up
        // as a notification.
        EXPECT_TRUE(service.ExecuteManageEditSessionCmd(23, L"<ViewDescription " + attributes + L"/>"));
        return Traffic();
    }

    // What a scan reads of segment 5, which has three devices.
    Texts ScanOfSegment5()
    {
        // 3023 is the first read of segment 5 and 3223 that of segment 6. The second iterator is
        // excluded, so the result holds segment 5 alone, provided that the scan goes through the
        // segments in order.
        const Texts traffic = Request();
        return {std::ranges::find(traffic, L"3023"), std::ranges::find(traffic, L"3223")};
    }

    // Reads a page and answers the tags of the controls that it shows as not available.
    Texts Unavailable(const std::wstring& attributes)
    {
        // The request fills the memory and Page() then renders from it; without the request the
        // page would show the result of an earlier read.
        Request(attributes);
        EXPECT_EQ(dtm.Notified(ENotification::ViewRefreshFinished).size(), 1u);
        Texts tags;
        for (const CXMLNode& control : Page(attributes).SelectAll(L"//ControlData[@available='0']"))
            tags.push_back(control.Attribute(L"tag"));
        return tags;
    }

    CXMLNode Page(const std::wstring& attributes)
    {
        // A page shows no value as available unless the DTM is online.
        dtm.state = EDtmState::Online;
        return GetXMLLoader().LoadFromString(
            model.GetKWZUIService().GetViewData(L"<ViewDescription " + attributes + L"/>"));
    }

    Texts Failures() const { return dtm.Notified(ENotification::ViewRefreshFailed); }
};

TEST_F(ViewRequest, EachPageReadsItsOwnValuesAfterTheScan)
{
    // The reads expected here come after the scan. Device 17 of segment 3, for example, is at 2031
    // + 600 + 17 = 2648, and the page of block 11 adds one read for each of the eight segments.
    const std::pair<const wchar_t*, Texts> pages[] = {
        {L"blockIndex='1' dataMode='1'", {}},
        {L"blockIndex='3' dataMode='0'", {L"5302", L"5303"}},
        {L"blockIndex='3' deviceIndex='17' dataMode='2'", {L"2648"}},
        {L"blockIndex='5' dataMode='3'", {L"5502", L"5503", L"3032.3", L"3033.3", L"3034.3"}},
        {L"blockIndex='9' deviceIndex='99' dataMode='2'", {L"405", L"416"}},
        {L"blockIndex='10' dataMode='0'", {L"5002", L"2034", L"2027"}},
        {L"blockIndex='10' dataMode='2'", {L"5002", L"2034", L"2027", L"2020"}},
        {L"blockIndex='11' dataMode='3'", {L"2215", L"2415", L"2615", L"2815", L"3015", L"3215", L"3415", L"3615"}},
    };
    for (const auto& [attributes, reads] : pages) {
        // Cutting off the first 77 reads leaves what the page asked for; the first entry adds
        // none.
        EXPECT_EQ(Slice(Request(attributes), kSteadyScan, 99), reads) << attributes;
        EXPECT_EQ(dtm.Notified(ENotification::ViewRefreshStarted).size(), 1u);
        EXPECT_EQ(dtm.Notified(ENotification::ViewRefreshFinished), Texts{L"<ViewDescription result='1' />"});
    }
}

TEST_F(ViewRequest, BadRequestFailsAfterTheScan)
{
    // The cases are broken XML, a missing attribute, a block outside 1 to 11, a device outside the
    // range and a mode that the block does not have. The scan has run in full before the request
    // is found to be bad.
    for (const wchar_t* attributes :
         {L"<", L"blockIndex='1'", L"dataMode='0'", L"blockIndex='0' dataMode='0'", L"blockIndex='12' dataMode='0'",
          L"blockIndex='1' deviceIndex='33' dataMode='0'", L"blockIndex='1' deviceIndex='-1' dataMode='0'",
          L"blockIndex='9' dataMode='3'"}) {
        EXPECT_EQ(Request(attributes).size(), kSteadyScan) << attributes;
        EXPECT_EQ(Failures().size(), 1u) << attributes;
        EXPECT_EQ(dtm.Notified(ENotification::ViewRefreshFinished), Texts{});
    }
    EXPECT_EQ(Failures(), Texts{L"<ViewDescription result='0' errorMessage ='blockIndex out of range' />"});

    // Commands 24 and 22 differ in their answer, but neither may notify the DTM.
    Forget();
    EXPECT_TRUE(service.ExecuteManageEditSessionCmd(24, L""));
    EXPECT_FALSE(service.ExecuteManageEditSessionCmd(22, L""));
    EXPECT_TRUE(dtm.Notifications().empty());
}

TEST_F(ViewRequest, ValueThatTheDeviceDidNotGiveIsNotAvailableUntilItDoes)
{
    // With the longest validity period a value cannot become unavailable by age, which leaves the
    // injected fault as the cause.
    model.GetKWZUIService().SetValueValidityPeriod(UINT32_MAX);
    const std::wstring device = L"blockIndex='1' deviceIndex='20' dataMode='0'";
    // 2251 is device 20 of segment 1. A refusal loses the values of all seven controls, whereas a
    // short reply still delivers the leading ones and loses just that of control 70.
    channel->Inject({.kind = EFault::DeviceError, .index = 2251});
    EXPECT_EQ(Unavailable(device), (Texts{L"10", L"20", L"30", L"40", L"50", L"60", L"70"}));
    channel->Inject({.kind = EFault::ShortData, .index = 2251});
    EXPECT_EQ(Unavailable(device), Texts{L"70"});
    EXPECT_EQ(Unavailable(device), Texts{});

    const std::wstring system = L"blockIndex='10' dataMode='2'";
    channel->Inject({.kind = EFault::DeviceError, .index = 2020});
    Request(system);
    // 65535 stands for a self-test result that was not obtained, which must not be confused with
    // 0, the result without a fault.
    EXPECT_EQ(Page(system).Select(L"//SelfTestData").Attribute(L"alertStatus"), L"65535");
    Request(system);
    EXPECT_EQ(Page(system).Select(L"//SelfTestData").Attribute(L"alertStatus"), L"0");
}

TEST_F(ViewRequest, ScanPollsOnlyLiveDevicesWhileTheirCountStays)
{
    // Two reads for the segment are followed by two for each of its three live devices.
    EXPECT_EQ(ScanOfSegment5(),
              (Texts{L"3023", L"5500", L"3032.8", L"3032.7", L"3033.8", L"3033.7", L"3034.8", L"3034.7"}));

    // The segment now counts four devices where three are known, so its 32 positions are read once
    // each: 2 + 32.
    module.Connect(5, 32, 40, "LAST", 700);
    EXPECT_EQ(ScanOfSegment5().size(), 2u + 32);
    EXPECT_EQ(service.GetDeviceState(5, 32), 3u);

    // One goes and another comes: the search ends at the newcomer, and the device behind it stays live.
    module.Disconnect(5, 2);
    module.Connect(5, 5, 41, "NEW", 700);
    // The slice skips the two segment reads and the two of device 1. The known devices 2, 3 and 32
    // are polled first, with one read more for device 2, which has gone. Three remain where four
    // are counted, so the free positions are searched from 4 on, and the search stops at 5 (3036)
    // because the count is met.
    EXPECT_EQ(Slice(ScanOfSegment5(), 4, 99),
              (Texts{L"3033.8", L"3033.1", L"3033.7", L"3034.8", L"3034.7", L"3063.8", L"3063.7", L"3035", L"3036"}));
    EXPECT_EQ(service.GetDeviceState(5, 2), 2u);
    EXPECT_EQ(service.GetDeviceState(5, 5), 3u);
    EXPECT_EQ(service.GetDeviceState(5, 32), 3u);
    EXPECT_EQ(ScanOfSegment5().size(), 2u + 4 * 2);
}

TEST_F(ViewRequest, SegmentThatDoesNotAddUpIsReadInFullNextTime)
{
    module.Disconnect(5, 2);
    // The count claims three devices while two are left, so a search cannot make it add up.
    module.Set(host::SegmentAt(5, host::segment::LiveDevices), 3);
    module.Set(host::SegmentAt(5, host::segment::DeviceAlarms)[2], 0x180);

    // Polling takes 2 + 3 + 2 = 7 reads, the extra one for the missing device 2; the search then
    // goes in vain through the 29 positions from 4 to 32.
    EXPECT_EQ(ScanOfSegment5().size(), 2u + 7 + 29);
    EXPECT_EQ(service.GetDeviceState(5, 2), 6u);
    // 3040 is position 9 of segment 5. One refused position does not shorten the scan, but it
    // makes the next one read the 32 positions again.
    channel->Inject({.kind = EFault::DeviceError, .index = 3040});
    EXPECT_EQ(ScanOfSegment5().size(), 2u + 32);
    // So is one with a position that was not given.
    EXPECT_EQ(ScanOfSegment5().size(), 2u + 32);
}

TEST_F(ViewRequest, AlarmsComeAndGoWithoutLookingLikeEdits)
{
    module.Set(host::SystemAt(host::unit::Temperature), 90);
    // With an alarm present the error word in 2006 leads to the read of 5000; without one the scan
    // goes straight on to segment 1 at 2223, and the stored alarms are cleared.
    EXPECT_EQ(Slice(Request(), 0, 2), (Texts{L"2006", L"5000"}));
    EXPECT_EQ(Offline(System::kAlarms), 0xC00000);

    module.Set(host::SystemAt(host::unit::Temperature), 20);
    EXPECT_EQ(Slice(Request(), 0, 2), (Texts{L"2006", L"2223"}));
    EXPECT_EQ(Offline(System::kAlarms), 0);

    // An error word that was not given does not say that the alarms are gone.
    module.Set(host::SystemAt(host::unit::Temperature), 90);
    channel->Inject({.kind = EFault::DeviceError, .index = 2006});
    Request();
    // The refused error word counts neither as zero nor as a reason to skip the alarms: they still
    // end up at 0xC00000.
    EXPECT_EQ(Online(System::kAlarms), 0xC00000);

    EXPECT_FALSE(DataSet().IsModified() || DataSet().HasCommittedChanges());
    // An alarm that had been recorded as a change would come out as an audit event when the
    // transaction is committed.
    model.GetAuditService()->StartTransaction();
    model.GetAuditService()->CommitCachedEvents();
    EXPECT_EQ(dtm.Calls(L"AuditTrailEvent"), Texts{});
}

TEST_F(ViewRequest, DeletedHistoryIsRebuiltUntilThatSucceeds)
{
    // Leaves an old history in the online memory. After the rebuild it reads 513, that is 0x201,
    // so bits 0x180 of 0x381 are gone.
    Parameter(EMemoryId::Online, Device::Alarms(1, 2)).GetValueWrapper().SetUInt16(0x381);
    service.SetHistorianDeleted(true);
    // 3623 is the start of segment 8, the last one. Failing this late shows that the rebuild stays
    // pending until a scan has got through completely.
    channel->Inject({.kind = EFault::CommunicationError, .index = 3623});
    Request();
    EXPECT_EQ(Failures().size(), 1u);

    // Four segments have an alarm, which costs one read more.
    EXPECT_EQ(Request().size(), 1u + 8 * (2 + 32) + 4);
    EXPECT_EQ(Offline(Device::Alarms(1, 2)), 513);
    EXPECT_EQ(Request().size(), kSteadyScan);
}

TEST_F(ConnectedModule, ButtonsWriteTheirCommandAndReportARefusal)
{
    // An identifier that the method does not know is refused without traffic, so six calls leave
    // three writes. The decimal 37879808 is 0x02420000, a neighbour of the two that are refused.
    EXPECT_TRUE(service.Reset(237240324));
    EXPECT_TRUE(service.Reset(0x131E0000));
    EXPECT_FALSE(service.Reset(0x13100000));
    EXPECT_TRUE(service.ExecuteFakeMethod(37879808));
    EXPECT_FALSE(service.ExecuteFakeMethod(0x02440002));
    EXPECT_FALSE(service.ExecuteFakeMethod(0x02430000)); // read-only
    EXPECT_EQ(Traffic(), (Texts{L"2030=080205", L"2030=040700", L"2266=0001"}));

    // Without an index the fault hits the next access, whatever it is. A refusal by the device and
    // a broken channel both come back as false.
    channel->Inject({.kind = EFault::DeviceError});
    EXPECT_FALSE(service.Reset(237240324));
    channel->Inject({.kind = EFault::CommunicationError});
    EXPECT_FALSE(service.ExecuteFakeMethod(37879808));
}

// The discrete-input blocks have views in the module but no parameters in the DTM: their data fits nowhere.
TEST_F(ConnectedModule, DiscreteInputViewIsAskedForButChangesNothing)
{
    module.application.objects.Define(4092, host::Bytes(12, 0x5A));
    // The copy is taken before the read, so that the comparison below would notice even one byte
    // of the reply ending up in the memory.
    const CBinaryBuffer before = model.GetParameters().GetMemory(EMemoryId::Online).GetBuffer(EBuffer::Primary);
    LogCapture log;

    EXPECT_NE(ERROR_OF(model.GetViewService()->ReadViewByName(L"__di_view_3")), 0);
    EXPECT_EQ(Traffic(), Texts{L"4092"});
    EXPECT_FALSE(log.Messages(ELogLevel::Error).empty());
    EXPECT_FALSE(dtm.Errors().empty());
    // The DTM must be told that communication is over on the failing path too.
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo).back(), L"<DTMInfo isCommunicating='0' />");
    EXPECT_TRUE(model.GetParameters().GetMemory(EMemoryId::Online).GetBuffer(EBuffer::Primary) == before);

    EXPECT_NE(ERROR_OF(model.GetViewService()->WriteView(L"FBAP", 700, 3)), 0);
    EXPECT_EQ(Traffic(), Texts{});
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo).back(), L"<DTMInfo isCommunicating='0' />");
}

TEST_F(ConnectedModule, OptimisedLimitsBecomeUnappliedEdits)
{
    module.Set(host::SystemAt(host::unit::FeedALimits)[2], 27.123);
    Edit(0x01170003, L"18");
    DataSet().CommitEdit();
    // A single refused read makes the whole call answer false, but the reads after it are still
    // sent. The value 27.123 arrived, so the refusal did not hit 2023.2.
    channel->Inject({.kind = EFault::DeviceError, .number = 1});

    EXPECT_FALSE(service.ReadAlarmLimits(10));
    EXPECT_EQ(Traffic(), (Texts{L"2023.2", L"2023.3", L"2024.2", L"2024.3", L"2025.2"}));
    EXPECT_EQ(Offline(0x01170002), 27.123f);
    EXPECT_EQ(Offline(0x01170003), 18);
    // Discarding brings 30 back, which shows that the limits read were held as pending edits and
    // not as applied values.
    DataSet().DiscardEdit();
    EXPECT_EQ(Offline(0x01170002), 30);

    EXPECT_TRUE(service.ReadAlarmLimits(9));
    EXPECT_TRUE(service.ReadAlarmLimits(1));
    const Texts traffic = Traffic();
    EXPECT_EQ(traffic.size(), 106u);
    EXPECT_EQ(Slice(traffic, 0, 13), (Texts{L"2268.3", L"2268.2", L"2270.2", L"2269.2", L"2271.2", L"2273.2", L"2272.2",
                                            L"2274.2", L"2275.2", L"2275.1", L"2276.3", L"2276.2", L"2278"}));
}

TEST_F(ViewRequest, LimitThatWasNotReadBackIsReadByTheNextUpload)
{
    for (const EFault fault : {EFault::DeviceError, EFault::CommunicationError}) {
        // Taking 1 off the current limit gives each round a value of its own; otherwise what the
        // first round left behind would satisfy the second.
        const double limit = Offline(0x01170002) - 1;
        module.Set(host::SystemAt(host::unit::FeedALimits)[2], limit);
        channel->Inject({.kind = fault, .index = 2023});
        // The channel error may leave the call as an exception, and GuardLog keeps it from ending
        // the test before the upload.
        GuardLog([&] { service.ReadAlarmLimits(10); });

        EXPECT_EQ(Upload(), Success);
        EXPECT_EQ(Offline(0x01170002), limit);
    }
}

TEST_F(ConnectedModule, EditsAppliedOfflineReachTheOnlineMemory)
{
    Edit(0x02440002, L"30");
    service.SyncOnlineVMFromOfflineVM();
    EXPECT_EQ(Online(0x02440002), 30);
    EXPECT_FALSE(DataSet().IsModified());
}

} // namespace
