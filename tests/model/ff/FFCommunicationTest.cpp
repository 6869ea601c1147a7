/*
 * Runs the FF communication, view and identification services against a simulated device and
 * checks the requests, the stored values and the messages. Tests put objects or faults into the
 * device, call a service, and compare Traffic, which gives the requests since it was last asked,
 * with what dtm has recorded. Three outcomes are kept apart: a refusal gives false, a broken
 * exchange raises an error in parameter services, and raw services turn it into false.
 */
#include "tests/model/ff/SmallDevice.h"

#include "tests/support/ErrorOf.h"

using host::EFault;
using namespace std::chrono_literals;

namespace {

// One request announces its start and its end, whether it succeeds or not. Comparing with the
// whole list also shows that nothing was announced twice.
const H1Bench::Texts kOneExchange = {L"<DTMInfo isCommunicating='1' />", L"<DTMInfo isCommunicating='0' />"};

class FFCommunication : public SmallDevice
{
protected:
    std::wstring Stored(ParameterId id)
    {
        // Takes the applied bytes directly, so the order of bits can be checked without any
        // formatting as text.
        return CConversions::to_hex_string(Parameter(id).GetValueWrapper().GetAppliedBytes());
    }

    // The connection is opened first, so that only the next request has to hurry.
    void LetTimeOut(std::wstring service)
    {
        ASSERT_TRUE(Communication().FMSStatus(L"APP"));
        // Only the middle time is short. The others stay long, so that a slow machine does not
        // make a different step time out.
        h1.SetTimeouts(5s, 50ms, 5s);
        channel->Inject({.kind = EFault::Never, .service = std::move(service)});
    }
};

TEST_F(FFCommunication, NumbersTravelHighByteFirstAndBitsMirrored)
{
    for (const uint32_t id : {kRevision, kFlags, kBits})
        EXPECT_TRUE(Communication().ReadParameter(id));
    // kFlags is an element of a record and is addressed with its sub-index, as 603.2.
    EXPECT_EQ(Traffic(), (Texts{L"601", L"603.2", L"604"}));
    EXPECT_EQ(Number(kRevision), 0x1234);
    EXPECT_EQ(Number(kFlags), 0x0201);
    EXPECT_EQ(Stored(kBits), L"F00FAA");
    EXPECT_FALSE(dtm.modifiedInDevice);

    for (const uint32_t id : {kRevision, kFlags, kBits})
        EXPECT_TRUE(Communication().WriteParameter(id, false));
    // Bits are mirrored within each byte: the flag value 0x0201 travels as 8040, and the stored
    // F00FAA goes out as 0FF055. The plain number 0x1234 is only sent high byte first.
    EXPECT_EQ(Traffic(), (Texts{L"601=1234", L"603.2=8040", L"604=0FF055"}));
    EXPECT_TRUE(dtm.modifiedInDevice);
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(FFCommunication, RefusedReadIsReportedAndRaisesNothing)
{
    channel->Inject({.kind = EFault::DeviceError, .index = kLevel, .error = {6, 5}});

    EXPECT_FALSE(Communication().ReadParameter(kLevel));
    EXPECT_EQ(dtm.Errors(), Texts{L"The device refused a read with error class 6, code 5 at index 602 (##Level)"});
    // The notification carries the same refusal as the message above, but in parts. subIndex and
    // additionalCode are left out because this request and this error have none.
    EXPECT_EQ(dtm.Notified(ENotification::FFError),
              Texts{LR"(<FFError serviceName="FMS Read" objectIndex="602" VFDTag="APP" errorClass="6" errorCode="5" )"
                    LR"(errorClassName="Access" errorClassDesc="The access to an object failed." )"
                    LR"(errorCodeName="Object attribute inconsistent" )"
                    LR"(errorCodeDesc="A value of the request does not fit the object."/>)"});
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo), kOneExchange);
}

TEST_F(FFCommunication, RefusedWriteDoesNotCountAsModification)
{
    // The three numbers are error class, error code and additional code. This class has no text of
    // its own, so its name appears as the key with ## in front.
    channel->Inject({.kind = EFault::DeviceError, .index = kFlags, .error = {-2, 0, -7}});

    EXPECT_FALSE(Communication().WriteParameter(kFlags, false));
    // Only a write that the device accepted may mark the device data as modified.
    EXPECT_FALSE(dtm.modifiedInDevice);
    EXPECT_EQ(dtm.Errors(),
              Texts{L"The device refused a write with error class -2, code 0 at index 603, sub-index 2 (##Flags)"});
    EXPECT_TRUE(
        dtm.Notified(ENotification::FFError)
            .at(0)
            .starts_with(
                LR"(<FFError serviceName="FMS Write" objectIndex="603" subIndex="2" VFDTag="APP" errorClass="-2" )"
                LR"(errorCode="0" additionalCode="-7" errorClassName="##FF_FMS_SERVICE_ERROR_-2_NAME")"));
}

TEST_F(FFCommunication, TimeOutRaisesAndLeavesTheServiceUsable)
{
    LetTimeOut(L"FmsReadRequest");
    const CCommandIdentifier read = Communication().GetReadCommandIdentifier(kFlags);

    EXPECT_EQ(GuardKeep([&] { Communication().ExecuteCommand(read); }).GetMessage(),
              L"Error during communication with synchronizer!");
    EXPECT_EQ(dtm.Errors(), Texts{TranslateText(L"DEVICE_COMMUNICATION_ERROR")});
    // The status request that opened the connection announces nothing, so this one pair belongs to
    // the command that timed out.
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo), kOneExchange);

    h1.SetTimeouts(5s, 5s, 5s);
    // The same command works again once there is time for the answer, so the time-out leaves no
    // lasting state behind.
    EXPECT_TRUE(Communication().ExecuteCommand(read));
}

TEST_F(FFCommunication, DamagedRepliesChangeNothing)
{
    // Data of the wrong length gives false without a message, and the old value stays. The empty
    // object below is treated in the same way.
    channel->Inject({.kind = EFault::ShortData, .index = kFlags});
    EXPECT_FALSE(Communication().ReadParameter(kFlags));
    EXPECT_EQ(Number(kFlags), 0);

    Define(kRevision, L"");
    EXPECT_FALSE(Communication().ReadParameter(kRevision));
    EXPECT_EQ(dtm.Errors(), Texts{});

    // Drops the announcements of the two reads above, so that only those of the next read are
    // compared.
    dtm.Forget();
    // 41F has an odd number of digits and cannot be split into bytes. This raises an error, unlike
    // data that is merely too short.
    channel->Inject({.kind = EFault::Replace,
                     .index = kLevel,
                     .response = L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><FmsReadResponse>"
                                 L"<fdt:CommunicationData byteArray='41F'/></FmsReadResponse></FDT>"});
    EXPECT_EQ(ERROR_OF(Communication().ReadParameter(kLevel)), 512);
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo), kOneExchange);
}

TEST_F(FFCommunication, ViewGoesOnAfterARefusedObject)
{
    // View 2 consists of 701 and 702, view 3 of 703. Each object starts with the revision, so the
    // last one read leaves it at 9. 41F00000 is the float 30.
    Define(701, L"000741F00000");
    Define(702, L"00088000");
    Define(703, L"0009");
    CFFViewService& views = *model.GetViewService();

    EXPECT_TRUE(views.ReadViewByName(L"view_2"));
    // An unknown name is no error: the result is true and nothing is sent.
    EXPECT_TRUE(views.ReadViewByName(L"no such view"));
    EXPECT_TRUE(views.ReadView(L"APP", kBlock, 3));
    EXPECT_EQ(Traffic(), (Texts{L"701", L"702", L"703"}));
    EXPECT_EQ(Number(kLevel), 30);

    objects.SetReadOnly(701);
    std::vector<uint32_t> confirmed;
    // 701 is refused, yet 702 is still written. The callback gets only the parameters of accepted
    // objects, so the revision is confirmed through 702 while the level is not.
    EXPECT_FALSE(views.WriteView(L"APP", kBlock, 2, [&](ParameterId id) { confirmed.push_back(id); }));
    EXPECT_EQ(Traffic(), (Texts{L"701=000941F00000", L"702=00098000"}));
    EXPECT_EQ(confirmed, (std::vector{kRevision, kFlags}));
    EXPECT_TRUE(dtm.Errors().at(0).ends_with(L"(##Revision, ##Level)"));

    // The refusal of an object that holds a parameter unknown to the model names the others.
    views.AddView(L"APP", kBlock, 4, L"view_4");
    views.AddViewParameter(L"APP", kBlock, 4, kRevision);
    views.AddViewParameter(L"APP", kBlock, 4, 999);
    EXPECT_FALSE(views.ReadView(L"APP", kBlock, 4));
    EXPECT_TRUE(dtm.Errors().back().ends_with(L"index 704 (##Revision)")) << dtm.Errors().back();
}

TEST_F(FFCommunication, ViewServiceNamesWhatItLacks)
{
    CFFViewService& views = *model.GetViewService();
    const auto details = [](auto body) { return GuardKeep(body).GetDetails(); };

    EXPECT_EQ(details([&] { views.ReadView(L"X", kBlock, 1); }), L"The specified VFD (VFD tag = X) not found.");
    EXPECT_EQ(details([&] { views.ReadView(L"APP", 7, 1); }),
              L"The specified block (VFD tag = APP, Block Index = 7) not found.");
    // Views have to be added without gaps. Adding view 5 fails and names view 4 as the one that is
    // not there.
    EXPECT_EQ(details([&] { views.AddView(L"APP", kBlock, 5, L""); }), L"The specified view (view id = 4) not found.");
}

TEST_F(FFCommunication, EachModelNumbersItsOwnViewCommands)
{
    CFFCommunicationService other(model.GetParameters(), dtm, model.GetCommonServices());
    CFFViewService views(other);
    // The order matters: a block needs its VFD, a view its block, and a parameter its view.
    views.AddVFD(L"");
    views.AddBlock(L"", 1, 10);
    views.AddView(L"", 1, 1, L"");
    views.AddViewParameter(L"", 1, 1, kRevision);

    // The new service finds its view under this number although the fixture's model already has
    // views, so the numbers do not go on from one model to another.
    EXPECT_TRUE(other.GetCommandAssembler().GetCommandStore().GetCommand(16777217));
    // It has no H1 access.
    EXPECT_FALSE(views.ReadView(L"", 1, 1));
    EXPECT_FALSE(other.SMIdentifyRaw());
    EXPECT_TRUE(channel->Requests().empty());
}

TEST_F(FFCommunication, MibReadAddressesTheManagementVfd)
{
    device->management.objects.Define(258, {0x2B});

    EXPECT_EQ(Communication().FMSReadFromMIB(258), L"2B");
    // 601 exists in the application but not in the management objects, so it is refused here. The
    // sub-index 0 is sent as 601.0, which differs from giving no sub-index.
    EXPECT_EQ(Communication().FMSReadFromMIB(kRevision, 0), std::nullopt);
    EXPECT_EQ(Traffic(), (Texts{L"258", L"601.0"}));
    EXPECT_EQ(dtm.Errors(), Texts{L"The device refused a read with error class 6, code 7 at index 601, sub-index 0"});
    EXPECT_EQ(dtm.Notified(ENotification::FFError), Texts{});
}

TEST_F(FFCommunication, RawServicesPassOnEvenANegativeResponse)
{
    // The outer level of the result tells whether an answer came, the inner one whether it was
    // positive. This call has to come before the fault, since the fault turns every later answer
    // negative.
    ASSERT_EQ((*Communication().FMSIdentify(L"APP"))->modelName, L"Model");
    channel->Inject({.kind = EFault::DeviceError, .times = host::kAlways});
    dtm.Forget();

    EXPECT_FALSE(*Communication().FMSStatus(L"APP"));
    EXPECT_TRUE(Communication().FMSStatusRaw(L"APP"));
    EXPECT_TRUE(Communication().FMSIdentifyRaw(L"APP"));
    EXPECT_TRUE(Communication().FMSGetOdRaw(L"APP", true, false, EOdIndexKind::Index, kLevel));
    EXPECT_TRUE(Communication().SMIdentifyRaw());
    EXPECT_TRUE(Communication().SMFindTagRaw(CSmQueryPhysicalDevice{L"DEVICE"}));

    std::vector<int> kinds;
    for (const auto& notification : dtm.Notifications())
        kinds.push_back(static_cast<int>(notification.kind));
    // The five raw calls give five notifications, and two of them share kind 604. The plain status
    // call before them gives none.
    EXPECT_EQ(kinds, (std::vector{602, 603, 604, 604, 605}));
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(FFCommunication, RawServiceFailsAfterATimeOut)
{
    // The helper's own status request is answered because the fault is set only after it, although
    // both use the same service.
    LetTimeOut(L"FmsStatusRequest");

    EXPECT_FALSE(Communication().FMSStatusRaw(L"APP"));
    // The notification is sent even without an answer, with an empty text, so a listener is not
    // left waiting.
    EXPECT_EQ(dtm.Notified(ENotification::FmsStatusResponse), Texts{L""});
    EXPECT_EQ(dtm.Errors(), Texts{TranslateText(L"DEVICE_COMMUNICATION_ERROR")});
}

TEST_F(FFCommunication, IdentityIsReadFromTheResourceBlockOfTheCapabilitiesFile)
{
    IIdentificationService& identification = *model.GetIdentificationService();
    EXPECT_TRUE(identification.IsExpectedDeviceTypeConnected());
    EXPECT_EQ(Traffic(), (Texts{L"510", L"511", L"512", L"513"}));

    // One value that differs is enough for false. The device's identity is then written to the
    // log, while the user gets no message.
    Define(512, L"1A");
    EXPECT_FALSE(identification.IsExpectedDeviceTypeConnected());
    const LogCapture::Entry entry = log.Entries().back();
    EXPECT_NE((entry.message + entry.details).find(L"Id=ABCDEF, Device Type=563, DD Revision=1, Device Revision=1A."),
              std::wstring::npos);

    Define(512, L"0002FF");
    EXPECT_FALSE(identification.IsExpectedDeviceTypeConnected());
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(FFCommunication, CapabilitiesWithoutResourceBlockOrApplicationVfdLeaveTheUsualIndexAndNoTag)
{
    for (const auto& [text, tag] : {std::pair{L"[SM VFD 2]\nVFD_TAG=APP", L"APP"}, {L"[SM VFD 1]\nVFD_TAG=MIB", L""}}) {
        // Declared before the model that receives its address, so it is destroyed after it.
        CCffExtractor sparse;
        ASSERT_TRUE(sparse.ParseText(text));
        CFFDeviceModel other;
        other.InitializeModel({.dtm = dtm, .h1Access = h1, .capabilities = &sparse}, Description());
        EXPECT_EQ(other.GetVFDTag(), tag);
        EXPECT_FALSE(other.GetIdentificationService()->IsExpectedDeviceTypeConnected());
        // Without a resource block in the capabilities the first read goes to 410 instead of 510.
        EXPECT_EQ(Traffic().at(0), L"410") << text;
    }
}

TEST_F(FFCommunication, IdentityCheckEndsAtTheFirstReadThatFails)
{
    // Each fault applies once. The first check stops at 510; the second gets past it and stops at
    // 511, so neither goes on to 512.
    channel->Inject({.kind = EFault::DeviceError, .index = 510});
    channel->Inject({.kind = EFault::CommunicationError, .index = 511});

    EXPECT_FALSE(model.GetIdentificationService()->IsExpectedDeviceTypeConnected());
    EXPECT_FALSE(model.GetIdentificationService()->IsExpectedDeviceTypeConnected());
    EXPECT_EQ(Traffic(), (Texts{L"510", L"510", L"511"}));
    EXPECT_EQ(dtm.Errors(), (Texts{L"The manufacturer identifier could not be read from the device.",
                                   L"The device type could not be read from the device."}));
}

} // namespace
