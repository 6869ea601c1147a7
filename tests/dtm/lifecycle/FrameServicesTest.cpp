#include "base/xml/XmlLoader.h"
#include "dtm/channel/Channel.h"
#include "dtm/frame/AuditTrailEvent.h"
#include "dtm/frame/UserDialog.h"
#include "tests/dtm/documents/Outline.h"
#include "tests/dtm/lifecycle/TestDtm.h"

namespace {

TEST(UserInfo, ReadsTheRightsExactlyAsWritten)
{
    CUserInfo user;
    EXPECT_EQ(user.GetUserLevel(), FdtUserLevel::Observer);
    EXPECT_EQ(ERROR_OF(user.IsAdministrator()), 528);
    user.LoadFromXML(L"<FDT xmlns='x-schema:FDTUserInformationSchema.xml'>"
                     L"<U userLevel='maintenance' administrator='true' oemService='1'/></FDT>");
    EXPECT_EQ(ERROR_OF(user.LoadFromXML(L"<broken")), 526);
    EXPECT_EQ(user.GetUserLevel(), FdtUserLevel::Maintenance);
    EXPECT_FALSE(user.IsAdministrator());
    EXPECT_TRUE(user.IsOEMService());
    EXPECT_EQ(ERROR_OF(user.LoadFromXML(L"<FDT xmlns='other'/>")), 526);
}

TEST_F(ConfiguredDtm, QuestionNeedsAnAnswerButAMessageDoesNot)
{
    const CUserDialog dialog(Dtm().GetContainerServices());
    const auto ask = [&] {
        return dialog.ShowDialog(FdtMessageType::Question, L"T", L"a < 'b'?", FdtButtonSet::YesNo,
                                 FdtDefaultButton::Yes);
    };
    frame->answers = {L"buttonNo"};
    EXPECT_EQ(ask(), FdtButtonResult::No);
    EXPECT_EQ(ask(), FdtButtonResult::Yes);
    EXPECT_EQ(events.Of(L"UserDialog")[0], L"messageQuestion buttonsYesNo a < 'b'?");

    frame->withheld = {IID_IFdtDialog};
    EXPECT_EQ(ERROR_OF(ask()), 526);
    EXPECT_EQ(ERROR_OF(dialog.ShowDialog(FdtMessageType::Stop, L"T", L"text")), 0);
}

TEST_F(ConfiguredDtm, AuditTrailCarriesEscapedValuesAndReportsARefusal)
{
    CAuditTrailEvent event;
    EXPECT_EQ(ERROR_OF(event.GetXML()), 528);
    event.InitVariableEvent(L"limit", L"", L"<&>");
    Dtm().GetNotification().SignalAuditTrailEvent(event.GetXML());
    const CXMLNode sent = GetXMLLoader().LoadFromString(events.Await(L"OnAuditTrailEvent"));
    EXPECT_EQ(sent.SelectText(L"/FDT/AuditTrailEvent/AuditTrailVariableEvent/@fdt:name"), L"limit");
    EXPECT_EQ(sent.SelectText(L"//ChangedFrom/AuditTrailVariable/@fdt:display"), L"");
    EXPECT_EQ(sent.SelectText(L"//AuditTrailVariableEvent/ChangedTo/AuditTrailVariable/@fdt:display"), L"<&>");

    frame->refused = {L"OnEndTransaction"};
    EXPECT_TRUE(Dtm().GetNotification().SignalAuditTrailTransaction(true));
    EXPECT_FALSE(Dtm().GetNotification().SignalAuditTrailTransaction(false));
    EXPECT_EQ(log.Messages(ELogLevel::Error), Texts{L"OnEndTransaction failed!"});
}

TEST_F(ConfiguredDtm, FrameThatLacksAnInterfaceGetsWhatItCanUnderstand)
{
    IDTMNotification& signals = Dtm().GetNotification();
    signals.SignalScanResponse(L"1", L"<Other/>");
    frame->withheld = {IID_IDtmScanEvents};
    signals.SignalScanResponse(L"2", L"<Other/>");
    signals.SignalExplorerView2(L"3", L"text");
    frame->withheld = {IID_IDtmEvents};
    signals.SignalError(L"lost");

    const Texts lines = events.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"OnScanResponse 1 <Other/>");
    EXPECT_TRUE(lines[1].ends_with(L"</TopologyScan>"));
    EXPECT_EQ(lines[2], L"OnWriteResponse 3 text");
    EXPECT_EQ(log.Messages(ELogLevel::Error), Texts{});
}

// Only what the frame's schemas refuse is cut down to FDT 1.2; what they refuse even then is handed out all the same.
TEST_F(ConfiguredDtm, InformationThatTheFrameCannotReadIsCutDownToItsVersion)
{
    device->information =
        L"<FDT xmlns='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><DtmInfo>"
        L"<FDTVersion major='1' minor='2' release='1' build='0'/><DtmSchemaPaths/></DtmInfo><DtmDeviceTypes>"
        L"<fdt:DtmDeviceType dtmDevTypeID='5F94D186' dtmDevTypeIDVersion='1' manufacturerId='7'/></DtmDeviceTypes>"
        L"</FDT>";
    const auto get = [&] {
        CBstr document;
        EXPECT_EQ(device->_GetInformation(document.Out()), S_OK);
        return GetXMLLoader().LoadFromString(document.Text());
    };
    const std::wstring whole = L"FDT(DtmInfo(FDTVersion[major=1 minor=2 release=1 build=0] DtmSchemaPaths) "
                               L"DtmDeviceTypes(fdt:DtmDeviceType[dtmDevTypeID=5F94D186 dtmDevTypeIDVersion=1 "
                               L"manufacturerId=7]))";
    const std::wstring cut =
        L"FDT(DtmInfo(FDTVersion[major=1 minor=2]) DtmDeviceTypes(fdt:DtmDeviceType[manufacturerId=7]))";
    EXPECT_EQ(Outline(get().Root()), whole);

    GetXMLLoader().SetValidator([](const CXMLNode& document) { return !document.Select(L"//DtmSchemaPaths"); });
    EXPECT_EQ(Outline(get().Root()), cut);
    EXPECT_EQ(log.Messages(ELogLevel::Error), Texts{});

    GetXMLLoader().SetValidator([](const CXMLNode&) { return false; });
    EXPECT_EQ(Outline(get().Root()), cut);
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 1u);
    GetXMLLoader().SetValidator({});
}

TEST_F(ConfiguredDtm, ChildrenAreManagedOnItsOwnChannelsOnly)
{
    IChannelAdministration& channels = Dtm().GetChannelAdministration();
    channels.AddChannel(L"bus", *channels.CreateChannel(kChannelModeCommunication));
    IContainerServices& topology = Dtm().GetContainerServices();

    EXPECT_EQ(topology.CreateChild(L"bus", L"type"), L"child-1");
    EXPECT_EQ(events.Lines(), Texts{L"CreateChild device-1/bus type"});
    EXPECT_EQ(topology.GetChildren(L"bus"), Texts{L"child-1"});
    EXPECT_EQ(topology.GetLinkedDTMs(L"any", L"path"), Texts{L"child-1"});
    EXPECT_FALSE(topology.IsProtocolRequired(L"child-1", L"protocol"));
    topology.DeleteChild(L"bus", L"child-1");
    EXPECT_EQ(GuardKeep([&] { topology.DeleteChild(L"bus", L"child-1"); }).GetDetails(),
              L"IFdtTopology::DeleteChild hr=0");
    frame->refused = {L"CreateChild"};
    EXPECT_EQ(ERROR_OF(topology.CreateChild(L"bus", L"type")), 583);

    channels.RemoveAllChannels();
    EXPECT_EQ(ERROR_OF(topology.GetChildren(L"bus")), 582);
    frame->withheld = {IID_IFdtTopology};
    EXPECT_EQ(ERROR_OF(topology.GetChildren(L"bus")), 540);
    EXPECT_EQ(topology.GetLinkedDTMs(L"any", L"path"), Texts{});
}

} // namespace
