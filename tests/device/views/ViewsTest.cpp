/*
 * Checks the XML that the user interface gets from the view service: the pages of segments,
 * devices and system, the navigation tree and the home page. The tests put values into the
 * memories of a module without traffic, ask for a page by block, device and mode, and compare
 * attributes of the result. Most pages are a plain function of the stored values, the DTM state
 * and the user's rights, but the home page also depends on the tree having been built. Entries in
 * the tree carry the tag block * 65536 + device.
 */
#include "base/text/Format.h"
#include "tests/support/ShownModule.h"

namespace {

std::wstring Request(int block, int device, int mode)
{
    return Format(L"<ViewDescription blockIndex='%d' deviceIndex='%d' dataMode='%d'/>", block, device, mode);
}

// Searches at any depth, because the limit controls such as 73 are nested inside the control of
// their measurement.
CXMLNode Control(const CXMLNode& view, int tag)
{
    return view.Select(Format(L".//ControlData[@tag='%d']", tag));
}

} // namespace

class Views : public ShownModule
{
protected:
    // Asks for the page anew on each call, so a changed value, state or right shows up in the next
    // view without further steps.
    CXMLNode View(int block, int device = 0, int mode = 0)
    {
        return Parse(ui.GetViewData(Request(block, device, mode)));
    }
    CXMLNode Layout(int option = 0) { return Parse(ui.GetLayoutDescription(option)); }
};

TEST_F(Views, EachRequestGetsItsPageOrNothing)
{
    // Some parameters are ignored: block 9 takes device 99, block 11 takes mode 7, and mode 3
    // takes device 33, which mode 0 refuses below. A page without children, like mode 1 of block
    // 10, still differs from a refusal.
    const struct
    {
        int block, device, mode;
        size_t children;
    } pagesBySize[] = {{1, 0, 0, 28}, {8, 0, 2, 27}, {3, 32, 0, 9},  {9, 99, 0, 19}, {10, 0, 0, 17},
                       {10, 0, 2, 6}, {10, 0, 1, 0}, {11, 0, 7, 10}, {3, 33, 3, 9}};
    for (const auto& page : pagesBySize)
        EXPECT_EQ(View(page.block, page.device, page.mode).Children().size(), page.children) << page.block;

    // Blocks run from 1 to 11 and devices up to 32, and the modes depend on the block. Anything
    // else, including XML that cannot be parsed, gives an empty text and not an error.
    for (const std::wstring& request :
         {Request(0, 0, 0), Request(12, 0, 0), Request(-1, 0, 0), Request(3, 33, 0), Request(9, 0, 2), Request(4, 0, 1),
          Request(9, 0, 3), Request(1, 0, 4), std::wstring(L"<ViewDescription blockIndex='1'/>"),
          std::wstring(L"<Other/>"), std::wstring(L"no XML")})
        EXPECT_EQ(ui.GetViewData(request), L"") << request;
}

TEST_F(Views, AnAlertMasksItsPreAlertInTheRowButNotInTheBlock)
{
    // Sets two alarm bits at once; 805306368 is the same number in decimal. The block reports
    // status 3, the voltage row 2.
    Set(Segment::Id(1, Segment::kAlarms), 0x30000000);
    const CXMLNode view = View(1);
    EXPECT_EQ(Show(view, {L"alertStatus", L"alarms"}), L"3|805306368");
    const CXMLNode voltage = Control(view, 70);
    EXPECT_EQ(Show(voltage, {L"controlType", L"alertMode", L"alertStatus", L"lowAlertText", L"highAlertText",
                             L"columnTitle", L"tooltipKeyForLowAlert"}),
              L"KWZParamControl|15|2|Low Alert||1|TOOLTIP_Segment_Voltage_Low-Low_Alarm");
    // The order of the limit controls is not that of the parameter members: 38010880 is
    // 0x02440000, so tags 71 to 74 belong to members 3, 4, 2 and 1.
    EXPECT_EQ(List(voltage, L"ControlData", {L"tag", L"alertType", L"parameterID"}),
              (Texts{L"71|0|38010883", L"72|1|38010884", L"73|2|38010882", L"74|3|38010881"}));
    EXPECT_EQ(Control(View(1, 0, 2), 70).Attribute(L"controlType"), L"KWZDiagnosisParamControl");
    // 720896 is 11 * 65536, the home entry, and 65536 is segment 1. The segment shows its 3 here
    // as well, while the home entry stays at 2.
    EXPECT_EQ(List(Layout(), L"//Entry[@tag='720896' or @tag='65536']", {L"alertStatus"}), (Texts{L"2", L"3"}));
}

TEST_F(Views, SettingsComeFromTheDataSetAndMeasurementsFromTheDevice)
{
    Edit(38010882, L"30");
    Edit(Segment::Id(1, Segment::kTag), L"Mine");
    // The device reports another tag, with a control character in it. The page keeps the edited
    // tag and quotes the device's one in the tooltip, where the character has become a question
    // mark.
    Receive(Segment::Id(1, Segment::kTag), "<\x01>");
    Edit(Segment::Id(1, Segment::kVoltage), L"11");
    Set(Segment::Id(1, Segment::kVoltage), L"26");
    Edit(Standard::kModeActual.In(2), L"128");
    Set(Standard::kModeActual.In(2), 8);

    const CXMLNode view = View(1);
    EXPECT_EQ(Show(Control(view, 73), {L"value", L"modified"}), L"30.00|1");
    EXPECT_EQ(Show(Control(view, 74), {L"modified", L"icontooltip"}), L"0|-");
    EXPECT_EQ(Control(view, 60).Attribute(L"value"), L"Mine");
    EXPECT_TRUE(Control(view, 60).Attribute(L"icontooltip").ends_with(L" \"<?>\"."));
    // The edit of 11 must not show, because a measurement is what the device says; the same goes
    // for the mode, 8 and not 128.
    EXPECT_EQ(std::stod(Control(view, 70).Attribute(L"value")), 26);
    EXPECT_EQ(Control(view, 10).Attribute(L"value"), L"8");
}

TEST_F(Views, OldValuesAndThoseOfALostConnectionAreNotAvailable)
{
    ui.SetValueValidityPeriod(1000);
    // Time stamp 0 is far older than the period of 1000. It makes limit 73 and voltage 70
    // unavailable and leaves the other controls of the page as they were.
    online.GetParameter(38010882)->SetTimeStamp(0);
    online.GetParameter(Segment::Id(1, Segment::kVoltage))->SetTimeStamp(0);
    EXPECT_EQ(List(View(1), L".//ControlData[@available='0']", {L"tag", L"icontooltip"}),
              (Texts{L"70|No current value has been read from the device.",
                     L"73|No current value has been read from the device."}));

    dtm.state = EDtmState::Configured;
    EXPECT_FALSE(View(1).Select(L".//ControlData[@available='1']"));
}

TEST_F(Views, OnlyLatchingAlarmsCanBeAcknowledged)
{
    // The segments take their bits from the top of the word: 0x8000 is segment 1, so 0x2000 is
    // segment 3. The system's bit, 0x0080, lies below them.
    Set(System::kAlarmsToLatch, 0x2000);
    EXPECT_EQ(Control(View(3), 160).Attribute(L"enabled"), L"1");
    EXPECT_EQ(Control(View(2), 160).Attribute(L"enabled"), L"0");
    const auto systemButton = [&] { return List(View(10), L"ControlData[@parameterID='17956864']", {L"enabled"}); };
    EXPECT_EQ(systemButton(), Texts{L"0"});
    Set(System::kAlarmsToLatch, 0x0080);
    EXPECT_EQ(systemButton(), Texts{L"1"});
    dtm.state = EDtmState::Configured;
    // Without a connection the latch bits do not count, and the button of segment 2 is enabled
    // although its bit is not set.
    EXPECT_EQ(Control(View(2), 160).Attribute(L"enabled"), L"1");
}

TEST_F(Views, ADevicesMessagesShowOnlyWhileTheyApply)
{
    // A lambda, because the page has to be rendered again after each change of the alarms.
    const auto messages = [&] {
        return List(View(2, 5), L"ControlData[@controlType='KWZTextControl' and @visible='1']",
                    {L"tag", L"alertStatus", L"skipAlarmIcon"});
    };
    Set(Device::Alarms(2, 5), 0x400);
    // Alarm bits stored for a position without a device do not raise its status; once the device
    // is added, the same 0x400 shows as alarm 1024.
    EXPECT_EQ(View(2, 5).Attribute(L"alertStatus"), L"0");
    AddDevice(2, 5, 20);
    Set(Device::Id(2, 5, Device::kInvertedSignal), 0u);
    EXPECT_EQ(Show(View(2, 5), {L"alertStatus", L"alarms", L"showmonitoronly"}), L"8|1024|-");
    EXPECT_EQ(messages(), Texts{});

    Set(Device::Alarms(2, 5), 0u);
    // The last argument makes the device not live, which gives status 1 even with its alarms
    // cleared.
    AddDevice(2, 5, 20, false);
    EXPECT_EQ(View(2, 5).Attribute(L"alertStatus"), L"1");
    Set(Device::Alarms(2, 5), Device::kRemovedBit);
    Set(Device::Id(2, 5, Device::kInvertedSignal), 1);
    EXPECT_EQ(messages(), (Texts{L"60|1|1", L"70|1|-", L"80|1|-"}));
    EXPECT_EQ(Control(View(2, 5), 70).Attribute(L"label"), L"Device not live");
}

TEST_F(Views, BlocksEndWithTheirButtons)
{
    EXPECT_EQ(List(View(10), L"ControlData[@actionId]", {L"tag", L"actionId"}),
              (Texts{L"m_reset_retransmit_counters|20001", L"m_delete_historian|20002", L"m_set_date_time|20003",
                     L"m_sys_alarm_optimization|20004"}));
    EXPECT_EQ(List(View(3), L"ControlData[@actionId='20005']", {L"parameterID", L"tooltip"}),
              Texts{L"20003|Fits the alarm limits of segment 3 to the installation."});
    // The six entries are the same six that the table of page sizes expects for this page.
    EXPECT_EQ(List(View(10, 0, 2), L"*", {L"tag"}), (Texts{L"50", L"60", L"70", L"80", L"90", L"-"}));
    EXPECT_EQ(Show(View(9), {L"alertStatus", L"alarms", L"showmonitoronly"}), L"0|NULL|0");
}

TEST_F(Views, MonitorOnlyRemembersTheSegmentsAndIsOfferedToOperatorsOnline)
{
    EXPECT_EQ(ui.GetSavedMonitoredSegments(), 0xFF00u);
    // 0xA000 is segments 1 and 3. It has to be in place before monitor-only is switched on, since
    // that is when the selection is remembered.
    Set(System::kMonitoredSegments, 0xA000);
    ui.SetMonitorOnly(true);
    // Changes what is monitored now. The tree follows it, with 196608 = 3 * 65536 as the one entry
    // marked, while the remembered 0xA000 survives until after the mode is switched off.
    Set(System::kMonitoredSegments, 0x2000);
    EXPECT_EQ(Show(View(3), {L"showmonitoronly", L"monitoronlychecked"}), L"1|1");
    EXPECT_EQ(List(Layout(), L"//Entry[@Monitored='1']", {L"tag"}), Texts{L"196608"});
    ui.SetMonitorOnly(false);
    EXPECT_EQ(ui.GetSavedMonitoredSegments(), 0xA000u);

    EXPECT_EQ(View(3, 0, 2).Attribute(L"showmonitoronly"), L"0");
    dtm.user.SetRights({FdtUserLevel::Observer});
    EXPECT_EQ(View(3).Attribute(L"showmonitoronly"), L"0");
}

TEST_F(Views, TheTreeNamesDevicesByTagAndRole)
{
    // The blanks around the block tag are trimmed, and its apostrophe has to survive inside an
    // attribute.
    Receive(Segment::Id(1, Segment::kBlockTag), " TB'1  ");
    // Devices 3 and 4 both have address 20, but just the live one is marked as LAS. Addresses 0xFB
    // and 0xFC give the roles Default and Visitor.
    Set(Segment::Id(1, Segment::kLasAddress), 20);
    AddDevice(1, 3, 20);
    Edit(Device::Id(1, 3, Device::kTag), L"FT101");
    AddDevice(1, 4, 20, false);
    // This text counts as no tag, so the entry falls back to its number, as for the devices that
    // were given none.
    Edit(Device::Id(1, 4, Device::kTag), L"Tag not assigned");
    AddDevice(1, 5, 0xFB);
    AddDevice(1, 32, 0xFC);

    const std::wstring text = ui.GetLayoutDescription(0);
    EXPECT_TRUE(
        text.starts_with(L"<UILayoutDescription>\t<NavigationArea hide='0'><Entry label='T563Z M&amp;1'  "
                         L"alertStatus ='1' assignedApplicationViewId='1006' tag='720896'><Entry label='Resource '"));
    const CXMLNode segment = Parse(text).Select(L"//Entry[@tag='65536']");
    EXPECT_EQ(segment.Attribute(L"label"), L"Segment 1 TB TB'1");
    EXPECT_EQ(List(segment, L"Entry", {L"label", L"alertStatus", L"tag"}),
              (Texts{L"FT101 #3 [LAS]|0|65539", L"Device #4|1|65540", L"Device #5 [Default]|0|65541",
                     L"Device #32 [Visitor]|0|65568"}));
    // 589824 is 9 * 65536, the block whose entry this module lacks and the Strale module has.
    EXPECT_FALSE(Layout(1).Select(L"//Entry[@tag='589824']"));
}

TEST_F(Views, ASelfTestFaultIsListedAndFlagsTheTreeWhichTheHomeViewFollows)
{
    // 0x0121 is 0x100 + 0x20 + 0x01. Bits 256 and 32 get a line each; the lowest bit gets none.
    Set(System::kSelfTestFaults, 0x0121);
    Set(System::kAlarms, 0x00C00000);
    Set(Segment::Id(2, Segment::kTag), L"TAG NOT ASSIGNED");
    Set(Segment::Id(3, Segment::kTag), L"Boiler");
    EXPECT_EQ(List(View(10, 0, 1), L"FailedTest", {L"result"}),
              (Texts{TranslateText(L"SELF_TEST_FAULT_ALARMS_32_BitEnumDescr"),
                     TranslateText(L"SELF_TEST_FAULT_ALARMS_256_BitEnumDescr")}));

    const auto home = [&] {
        return List(View(11), L"*[@blockIndex='2' or @blockIndex='3' or @blockIndex='10']",
                    {L"label", L"segmentTag", L"alertStatus"});
    };
    // Has to be checked before Layout() is called: building the tree is what hands status 28 to
    // the home view, which shows 0 until then.
    EXPECT_EQ(home(), (Texts{L"Segment 2||0", L"Segment 3|Boiler|0", L"System||0"}));
    EXPECT_EQ(List(Layout(), L"//Entry[@alertStatus!='0']", {L"tag", L"alertStatus"}),
              (Texts{L"720896|18", L"655360|28"}));
    EXPECT_EQ(home().back(), L"System||28");

    dtm.state = EDtmState::Configured;
    EXPECT_EQ(ui.GetViewData(Request(10, 0, 1)), L"<SelfTestData dataMode='1' alertStatus='65535'></SelfTestData>");
}

TEST_F(Views, TheAllInOnePagePutsValuesAndLimitsOnOneScale)
{
    Set(Segment::Id(1, Segment::kLiveDeviceCount), 16);
    Set(Segment::Id(1, Segment::kLiveDeviceCountLimits).WithMember(Limit::kCountLow), 4);
    Set(Segment::Id(1, Segment::kLiveDeviceCountLimits).WithMember(Limit::kCountHigh), 28);
    Set(Segment::Id(1, Segment::kVoltage), 26);
    const ParameterId limits = Segment::Id(1, Segment::kVoltageLimits);
    // The voltage row fits (V - 20) / 12: 26 gives 0.50, 29 gives 0.75 and 23 gives 0.25. Limit 21
    // lies below the low-low limit of 23 and is raised to it, giving 0.25 twice, and 40 would give
    // 1.67 but is cut to 1.20.
    for (const auto& [member, volts] :
         {std::pair{Limit::kLowLow, 23}, {Limit::kLow, 21}, {Limit::kHigh, 29}, {Limit::kHighHigh, 40}})
        Set(limits.WithMember(member), volts);
    Set(Segment::Id(1, Segment::kRetransmissionRate), L"0.001");
    AddDevice(1, 2, 20);
    AddDevice(1, 7, 21);
    Edit(Device::Id(1, 7, Device::kTag), L"PT7");
    Set(Device::Id(1, 7, Device::kSignalLevel), 750);

    Texts rows = List(View(1, 0, 3), L"ControlData",
                      {L"label", L"value", L"lowLimit", L"prelowLimit", L"prehighLimit", L"highLimit"});
    // Nine rows belong to the segment, and each of the two devices adds one for its signal level,
    // labelled with its tag if it has one.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], L"No.of devices|0.50|0.00|0.15|1.05|1.20");
    EXPECT_EQ(rows[1], L"Voltage|0.50|0.25|0.25|0.75|1.20");
    EXPECT_EQ(rows[2], L"Retrans.Rate|0.40|0.00|0.00|1.00|1.00");
    EXPECT_TRUE(rows[9].starts_with(L"Signal level: Dev 2|"));
    EXPECT_TRUE(rows[10].starts_with(L"PT7|0.50|"));

    // Four bytes of 0xFF are not a number when read as a float. The voltage row is then left out,
    // so the retransmission rate moves up to index 1; its value of zero gives 0.00.
    Receive(Segment::Id(1, Segment::kVoltage), "\xFF\xFF\xFF\xFF");
    Set(Segment::Id(1, Segment::kRetransmissionRate), 0u);
    EXPECT_EQ(List(View(1, 0, 3), L"ControlData", {L"label", L"value"})[1], L"Retrans.Rate|0.00");
}

TEST_F(ShownStraleModule, ShowsItsFieldDiagnostics)
{
    // Block 9 has three children more than the 19 of the other module, and mode 2, which is
    // refused there, gives a page here.
    EXPECT_EQ(Parse(ui.GetViewData(Request(9, 0, 0))).Children().size(), 22u);
    const CXMLNode view = Parse(ui.GetViewData(Request(9, 0, 2)));
    EXPECT_EQ(view.Children().size(), 8u);
    EXPECT_EQ(Show(Control(view, 30), {L"label", L"controlType"}), L"Maintenance Alarm|KWZLableControl");
    EXPECT_TRUE(Parse(ui.GetLayoutDescription(1)).Select(L"//Entry[@tag='589824']"));
}
