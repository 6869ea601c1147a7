// The pages of the diagnosis control: what a request reads, what is then shown, and what the buttons send.
#include "tests/system/Fixtures.h"

namespace {

using enum ENotification;
using enum EUICommand;

using Views = EitherEdition<SynchronizedDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Views);

CXMLNode EntryOf(const CXMLNode& layout, int block, int device = 0)
{
    return layout.SelectWhere(L"//Entry", L"tag", std::to_wstring(block << 16 | device));
}

TEST(UnfinishedText, IsFoundWhileWhatLooksLikeItIsNot)
{
    for (const wchar_t* text : {L"##KEY", L"Segment %u", L"<a b='%.2f V'/>", L"is %[L]{1}", L"{TOOLTIP_PRINT}"})
        EXPECT_EQ(FindUnfinishedText(text), text);
    for (const wchar_t* text : {L"FT101 #3", L"10 % more", L"<a unit='%' editFormat='%u'/>", L"{036D1691-387B}", L"5%"})
        EXPECT_EQ(FindUnfinishedText(text), L"");
}

TEST_P(Views, EveryKindOfPageIsReadAndHasItsControls)
{
    const bool strale = edition == EEdition::Strale;
    const struct
    {
        int block, device, mode;
        size_t controls;
        std::wstring lastRead;
    } pages[] = {
        {1, 0, 0, 28, L"5103"},
        {8, 0, 0, 28, L"5803"},
        {2, 4, 0, 9, L"2435"},
        {1, 0, kAllInOneMode, 9 + 6, L"2237.3"},
        {kResourcePage, 0, 0, strale ? 22u : 19u, L"416"},
        {kSystemPage, 0, 0, 13 + 4, L"2027"},
        {kSystemPage, 0, kDiagnosisMode, 5, L"2020"},
        {kHomePage, 0, 0, 10, L"3615"},
    };
    for (const auto& [block, device, mode, controls, lastRead] : pages) {
        SCOPED_TRACE(testing::Message() << block << '.' << device << " mode " << mode);
        EXPECT_TRUE(client->Refresh(block, device, mode));
        EXPECT_EQ(Requests(L"FmsReadRequest").back(), lastRead);
        EXPECT_EQ(client->View(block, device, mode).SelectAll(L"ControlData").size(), controls);
    }
    if (strale) {
        EXPECT_TRUE(client->Refresh(kResourcePage, 0, kDiagnosisMode));
        EXPECT_EQ(client->View(kResourcePage, 0, kDiagnosisMode).SelectAll(L"ControlData").size(), 8u);
    }
    EXPECT_EQ(Writes(), Texts{});
    EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{});
}

TEST_P(Views, AlertsAndDevicesComeAndGoWithTheModule)
{
    module->Set(SegmentAt(1, segment::Voltage), 9);
    module->Set(SystemAt(unit::Temperature), 70);
    module->Connect(7, 3, 21, "", 800);
    EXPECT_EQ(EntryOf(client->Layout(), 1).Attribute(L"alertStatus"), L"0");
    ASSERT_TRUE(client->Refresh(1));

    const CXMLNode voltage = ControlOf(client->View(1), 70);
    EXPECT_EQ(voltage.Attribute(L"value"), L"9.00");
    EXPECT_EQ(voltage.Attribute(L"alertStatus"), L"2");
    EXPECT_EQ(voltage.Attribute(L"lowAlertText"), L"Low Alert");
    CXMLNode layout = client->Layout();
    EXPECT_EQ(EntryOf(layout, 1).Attribute(L"alertStatus"), L"3");
    EXPECT_EQ(EntryOf(layout, kSystemPage).Attribute(L"alertStatus"), L"12");
    EXPECT_EQ(EntryOf(layout, 7, 3).Attribute(L"label"), L"Device #3");

    module->Set(SegmentAt(1, segment::Voltage), 26);
    module->Set(SystemAt(unit::Temperature), 40);
    module->Disconnect(7, 3);
    ASSERT_TRUE(client->Refresh(1, 0, kAllInOneMode));
    layout = client->Layout();
    EXPECT_EQ(EntryOf(layout, 1).Attribute(L"alertStatus"), L"0");
    EXPECT_EQ(EntryOf(layout, kSystemPage).Attribute(L"alertStatus"), L"0");
    EXPECT_NE(EntryOf(layout, 7, 3).Attribute(L"alertStatus"), L"0");
    EXPECT_EQ(ControlOf(client->View(7, 3), 70).Attribute(L"label"), L"Device not live");
    EXPECT_EQ(client->View(1, 0, kAllInOneMode).SelectText(L"ControlData[@label='Voltage']/@value"), L"0.50");

    // Nobody has edited anything.
    EXPECT_TRUE(frame.Download());
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(Writes(), Texts{});
    for (const std::wstring& event : events.Of(L"OnAuditTrailEvent"))
        EXPECT_FALSE(Contains(event, L"AuditTrailVariableEvent"));
}

TEST_F(OfflineDtm, TagThatIsNotAssignedIsNotShownHoweverItIsPadded)
{
    module->SetText(SegmentAt(1, segment::Tag), "Tag not assigned");
    module->SetText(DeviceAt(1, 2)[device::Tag], "Tag not assigned");
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    EXPECT_EQ(EntryOf(client->Layout(), 1, 3).Attribute(L"label"), L"Device #3") << "the data set has no tags yet";
    client->TakeOverDeviceValues();
    EXPECT_EQ(EntryOf(client->Layout(), 1, 2).Attribute(L"label"), L"Device #2");
    EXPECT_EQ(client->View(kHomePage).SelectText(L"ControlData[@blockIndex='1']/@segmentTag"), L"");
}

TEST_F(SynchronizedDtm, PageSaysWhenItCouldNotBeRead)
{
    const auto available = [&] { return ControlOf(client->View(1), 70).Attribute(L"available"); };
    EXPECT_FALSE(client->Refresh(12));
    EXPECT_FALSE(client->Refresh(1, 33));

    channel->Inject({.kind = EFault::DeviceError, .index = 5102});
    EXPECT_TRUE(client->Refresh(1));
    EXPECT_EQ(available(), L"0");
    ASSERT_EQ(client->Notified(FFError).size(), 1u);
    EXPECT_EQ(Parse(client->Notified(FFError)[0]).Root().Attribute(L"serviceName"), L"FMS Read");

    channel->Inject({.kind = EFault::Abort, .index = 5102});
    EXPECT_FALSE(client->Refresh(1));
    EXPECT_TRUE(client->Refresh(1));
    EXPECT_EQ(available(), L"1");

    frame.ReleaseCommunication();
    Settle();
    Command(eViewRequest, L"<ViewDescription blockIndex='1' deviceIndex='0' dataMode='0'/>");
    EXPECT_EQ(Notifications({ViewRefreshStarted, ViewRefreshFinished, ViewRefreshFailed}), Texts{});
    EXPECT_EQ(available(), L"0");
    EXPECT_EQ(ControlOf(client->View(1), 70).Attribute(L"value"), L"24.10");
}

TEST_P(Views, ButtonsResetCountersAndAcknowledgeAlarms)
{
    const auto press = [&](const std::wstring& type, const CXMLNode& control) {
        Command(eEditSessionEvent,
                L"<EditSession eventType='" + type + L"' paramID='" + control.Attribute(L"parameterID") + L"'/>");
    };
    const auto retransmissions = [&] { return ControlOf(client->View(6, 2), 40); };
    EXPECT_EQ(retransmissions().Attribute(L"value"), L"412");
    press(L"Reset", retransmissions());
    press(L"Reset", ControlOf(client->View(3), 140));
    press(L"Execute", ControlOf(client->View(1), 160));
    press(L"Execute", ControlOf(client->View(1), 160));
    EXPECT_EQ(Writes(), (Texts{L"2030 080602", L"2030 040300", L"2266 0001", L"2266 0001"}));
    EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{});
    ASSERT_TRUE(client->Refresh(6, 2));
    EXPECT_EQ(retransmissions().Attribute(L"value"), L"0");

    // A button is no setting that a download would repeat.
    Settle();
    EXPECT_TRUE(frame.Download());
    client->TakeOverDeviceValues();
    EXPECT_TRUE(frame.Download());
    EXPECT_EQ(Writes(), Texts{});

    channel->Inject({.kind = EFault::DeviceError, .index = 2030});
    press(L"Reset", retransmissions());
    Command(eEditSessionEvent, L"no document");
    EXPECT_EQ(std::ranges::count(events.Of(L"OnErrorMessage"), Text(L"METHOD_EXECUTE_ERROR")), 2);
}

TEST_P(Views, MonitorOnlyWatchesOneSegmentUntilItIsSwitchedOff)
{
    const auto checked = [&] { return client->View(3).Attribute(L"monitoronlychecked"); };
    const auto switchOn = [&](const std::wstring& block) {
        Command(eMonitorOnly, L"<MonitorOnly checked='1' block='" + block + L"'/>");
    };
    EXPECT_EQ(client->View(3).Attribute(L"showmonitoronly"), L"1");
    switchOn(L"9");
    switchOn(L"0");
    EXPECT_EQ(Writes(), Texts{});
    channel->Inject({.kind = EFault::DeviceError, .index = 2028});
    switchOn(L"3");
    EXPECT_EQ(checked(), L"0");

    Settle();
    switchOn(L"3");
    switchOn(L"3");
    EXPECT_EQ(checked(), L"1");
    EXPECT_EQ(EntryOf(client->Layout(), 3).Attribute(L"Monitored"), L"1");
    EXPECT_EQ(EntryOf(client->Layout(), 5).Attribute(L"Monitored"), L"0");
    EXPECT_EQ(client->Apply(), L"Success");

    channel->Inject({.kind = EFault::Abort, .index = 2028});
    Command(eMonitorOnlyOff, L"<MonitorOnly checked='0'/>");
    EXPECT_EQ(checked(), L"1");
    Command(eMonitorOnlyOff, L"<MonitorOnly checked='0'/>");
    EXPECT_EQ(checked(), L"0");
    EXPECT_EQ(Writes(), (Texts{L"2028 0004", L"2028 00FF", L"2028 00FF"}));
}

} // namespace
