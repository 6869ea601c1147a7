// Who is at the other end of the channel, and the fieldbus services that a control can ask for by itself.
#include "tests/system/Fixtures.h"

namespace {

using enum ENotification;
using enum EUICommand;

constexpr Address kDeviceRevision = ResourceAt(resource::DeviceRevision);

using Bus = EitherEdition<SynchronizedDtm>;
// Each TEST_P below therefore runs twice, once for either edition of the module.
INSTANTIATE_FOR_BOTH_EDITIONS(Bus);

TEST_P(Bus, IdentityIsCheckedOnceBeforeTheFirstRequestOfAControl)
{
    const auto checks = [&] {
        return Notifications({IdentityCheckStarted, IdentityCheckPassed, IdentityCheckFailed, ConsistencyStarted,
                              ConsistencyProgress, ConsistencyFinished});
    };
    EXPECT_EQ(Item(L"IsIdentityCheckNeeded") + Item(L"IsConsistencyUploadNeeded"), L"11");
    EXPECT_TRUE(client->Refresh(1));
    // The identity check is over before the consistency upload starts, and both belong to the one
    // refresh.
    EXPECT_EQ(checks(), (Texts{L"150", L"151 1", L"141", L"140 0", L"140 100", L"142 success"}));
    EXPECT_EQ(Item(L"IsIdentityCheckNeeded") + Item(L"IsConsistencyUploadNeeded"), L"00");

    // Separates the two refreshes, so that the counts below cover the second one alone.
    Settle();
    EXPECT_TRUE(client->Refresh(1));
    EXPECT_EQ(checks(), Texts{});
    // Comes to 79 reads, of which the 30 devices take 60, two for each.
    EXPECT_EQ(Requests(L"FmsReadRequest").size(), 17u + 2 * 30 + 2) << "the scan of 30 devices, and the page";
}

TEST_P(Bus, ModuleOfTheOtherEditionIsNeitherReadNorWritten)
{
    const double revision = module->Get(kDeviceRevision);
    // Each edition gets the revision that makes the module look like the other one.
    module->Set(kDeviceRevision, edition == EEdition::Strale ? 2 : 3);
    // The entry itself is accepted, as it concerns the offline value; it is the transfer by
    // Apply() that fails.
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"30"), L"");
    EXPECT_EQ(client->Apply(), L"Error");
    EXPECT_FALSE(frame.Download());
    EXPECT_FALSE(frame.Upload());
    EXPECT_FALSE(client->Refresh(1));
    Command(eMonitorOnly, L"<MonitorOnly checked='1' block='3'/>");
    Command(eSmIdentify);

    // Several operations have failed by now, yet the control was told just once.
    EXPECT_EQ(client->Notified(IdentityCheckFailed), Texts{L"2"});
    EXPECT_EQ(std::ranges::count(events.Of(L"UserDialog"),
                                 L"messageStop buttonsOk " + Text(L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_ERROR_MSG")),
              4);
    // The only traffic is the reading of these four indices. A request without an index fails here
    // too, because an empty optional compares as less than any number.
    for (const Request& request : channel->Requests())
        EXPECT_TRUE(request.service == L"FmsReadRequest" && request.index >= 410u && request.index <= 413u);

    // The control that asks whether a check is needed gets a new one.
    module->Set(kDeviceRevision, revision);
    EXPECT_EQ(Item(L"IsIdentityCheckNeeded"), L"1");
    EXPECT_TRUE(client->Refresh(1));
    EXPECT_TRUE(frame.Download());
    // The entry of 30 has outlasted all the failed attempts and is now the one value to be
    // written.
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(OfflineDtm, ModuleAtAnotherAddressIsFoundAfterTheAddressIsCorrected)
{
    // The module sits one address further than the DTM expects, so nobody answers there.
    module->nodeId = kNodeAddress + 1;
    frame.SetCommunication(channel.get());
    EXPECT_EQ(client->AwaitUpload(), L"Error");
    // The upload gives up before a single value is asked for.
    EXPECT_EQ(Requests(L"FmsReadRequest"), Texts{});
    // The communication can be taken away only when nothing is running any more, and the address
    // is changed while there is none.
    client->AwaitIdle();
    frame.ReleaseCommunication();
    frame.SetAddress(kNodeAddress + 1);
    GoOnline();
}

TEST_P(Bus, InformationIsReadFromTheModuleOnRequestAndSaved)
{
    const auto value = [](const std::wstring& document, const wchar_t* query) {
        return Parse(document).SelectText(query).value_or(L"(none)");
    };
    // Without the command the document does not hold the module's value, and asking for the
    // document causes no traffic, as the next line shows.
    EXPECT_NE(value(CallForText(frame.Dtm(), &IDtmParameter::GetParameters, L"FDT"), L"//T1/@t1"), L"480000");
    EXPECT_EQ(channel->Transcript(), Texts{});

    Settle();
    Command(eReadBusInformation);
    EXPECT_EQ(client->Notified(BusInformationProgress),
              (Texts{L"1", L"10", L"20", L"30", L"50", L"60", L"80", L"100"}));
    EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{});
    const std::wstring read = Item(L"BusInfo");
    ExpectFinishedTexts(read);
    EXPECT_EQ(value(read, L"//T1/@t1"), L"480000");
    EXPECT_EQ(value(read, L"//@operationalPowerup"), L"1");
    EXPECT_EQ(value(read, L"//@thisNode"), L"20");
    EXPECT_TRUE(value(read, L"//@devID").starts_with(L"SIMULATED-0001"));

    // A second frame that is opened from the saved data has to show the value without any
    // connection of its own.
    CFrame later;
    later.Open(frame.Save());
    _variant_t loaded;
    Call(later.Dtm(), &IDTMBaseServices::GetItem, L"BusInfo", &loaded);
    EXPECT_EQ(value(ToText(loaded.bstrVal), L"//T1/@t1"), L"480000");
    later.Release();

    // Neither a refusal nor a lost connection costs the address or the way to the module's values.
    for (const EFault kind : {EFault::DeviceError, EFault::Abort}) {
        // Makes the reading fail halfway, once by an error from the device and once by a broken
        // connection.
        channel->Inject({.kind = kind, .index = 321});
        Command(eReadBusInformation);
        EXPECT_EQ(value(Item(L"BusInfo"), L"//@thisNode"), L"20");
    }
    // After both faults an ordinary refresh has to work again: 26 is set in the module and appears
    // as "26.00".
    module->Set(SegmentAt(1, segment::Voltage), 26);
    EXPECT_TRUE(client->Refresh(1));
    EXPECT_EQ(Online(kSegment1Voltage).Attribute(L"value"), L"26.00");
}

TEST_P(Bus, RawServicesPassOnTheChannelsAnswer)
{
    // Each row holds a command with its data, the notification that has to answer it, and a piece
    // of text that the answer must contain.
    const struct
    {
        EUICommand command;
        std::wstring data;
        ENotification answer;
        std::wstring content;
    } services[] = {
        {eSmIdentify, L"", SmIdentifyResponse, L"SIMULATED-0001"},
        {eSmFindTag, L"<SmQueryPhysicalDevice tag='T563Z'/>", SmFindTagResponse, L"SmReplyPhysicalDevice"},
        {eSmFindTag, L"<SmQueryVFD tag='T563Z' vfdtag='FBAP'/>", SmFindTagResponse, L"SmReplyVFD"},
        {eSmFindTag, L"<SmQueryFB tag='SEGMENT_2'/>", SmFindTagResponse, L"index=\"2400\""},
        {eFmsStatus, L"FBAP", FmsStatusResponse, L"operational"},
        {eFmsIdentify, L"FBAP", FmsIdentifyResponse, L"modelName=\"T563Z\""},
        {eFmsGetOd, L"<FmsGetOdRequest vfdTag='MIB' allAttribute='1' bStartFlag='false' index='256'/>",
         FmsGetOdResponse, L"FmsGetOdResponse"},
    };
    for (const auto& [command, data, answer, content] : services) {
        Command(command, data);
        EXPECT_PRED2(Contains, client->Await(answer), content);
    }
    // An error of the device comes back by the same notification as a good answer and is told from
    // it only by its content.
    channel->Inject({.kind = EFault::DeviceError, .service = L"FmsStatusRequest"});
    Command(eFmsStatus, L"FBAP");
    EXPECT_PRED2(Contains, client->Await(FmsStatusResponse), L"FmsServiceError");

    Settle();
    // An unknown element, a flag of "yes" and an unknown view are all dropped before they reach
    // the channel.
    Command(eSmFindTag, L"<Other/>");
    Command(eFmsGetOd, L"<FmsGetOdRequest vfdTag='MIB' allAttribute='yes' bStartFlag='0' index='256'/>");
    Command(eReadView, L"unknown");
    EXPECT_EQ(channel->Transcript(), Texts{});
}

TEST_P(Bus, SingleViewsAndParametersAreReadAndWritten)
{
    EXPECT_TRUE(client->Refresh(1));
    Settle();
    // Changed in the module alone, so the online value can only become 29 by being read.
    module->Set(SegmentAt(1, segment::VoltageLimits)[limit::High], 29);
    Command(eReadView, L"ditb_view_4");
    // The view is read as a run of five indices, not parameter by parameter.
    EXPECT_EQ(Requests(L"FmsReadRequest"), (Texts{L"5104", L"5105", L"5106", L"5107", L"5108"}));
    EXPECT_EQ(Online(kSegment1VoltageHigh).Attribute(L"value"), L"29.00");

    const std::wstring id = std::to_wstring(kSegment1VoltageHigh);
    // Two rounds with different values show that the second request goes to the module again and
    // is not answered from what the first one brought.
    for (const std::wstring volts : {L"28.00", L"27.00"}) {
        Settle();
        module->Set(SegmentAt(1, segment::VoltageLimits)[limit::High], std::stod(volts));
        Command(eReadParameter, id);
        EXPECT_EQ(channel->Transcript(), Texts{L"FmsReadRequest 2268.2"});
        EXPECT_EQ(client->Notified(ParameterChanged), Texts{id});
        EXPECT_EQ(Online(kSegment1VoltageHigh).Attribute(L"value"), volts);
    }
    Command(eWriteParameter, id);
    // The value read last goes back: 27 as a 32-bit float is 1.6875 times 16, which is 41D80000 in
    // hexadecimal.
    EXPECT_EQ(Writes(), Texts{L"2268.2 41D80000"});
}

} // namespace
