// The user closes the project in the middle of each road. The fixture then checks that nothing stays behind: no
// connection, no lock, no object and no thread.
#include "tests/support/TempFolder.h"
#include "tests/system/Fixtures.h"

namespace {

using enum ENotification;
using enum EUICommand;

class BusyDtm : public SynchronizedDtm
{
public:
    using SynchronizedDtm::SynchronizedDtm;

protected:
    // The module's answer to this request comes only when the DTM has begun to shut down.
    void ReleaseDuring(const std::wstring& service, uint32_t index, const std::function<void()>& start)
    {
        channel->Inject({.kind = EFault::Hold, .service = service, .index = index});
        start();
        AwaitRequest(service + L' ' + std::to_wstring(index));
        events.listener = [this, title = Text(L"DTMCOREIMPL_SHUTDOWN_THREAD")](const CEventLog::Event& event) {
            if (event.arguments.ends_with(title))
                channel->ReleaseHeldResponses();
        };
        frame.Release();
        ExpectOrderlyEnd();
    }

    void ExpectOrderlyEnd() const
    {
        EXPECT_EQ(channel->Transcript().back(), L"DisconnectRequest");
        EXPECT_EQ(events.Lines().back(), L"OnPreparedToRelease");
        EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{});
        EXPECT_FALSE(frame.Container().locked);
    }
};

using Release = EitherEdition<BusyDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Release);

TEST_P(Release, CancelsAnUploadAndDropsWhatWaitsBehindIt)
{
    ReleaseDuring(L"FmsReadRequest", 5302, [&] {
        EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::UploadRequest, L"upload", L"FDT"));
        EXPECT_TRUE(client->Execute(eEditSessionEvent, L"<EditSession eventType='Reset' paramID='237240324'/>"));
        EXPECT_TRUE(client->StartMethod(L"m_set_date_time"));
    });
    EXPECT_EQ(client->Notified(MethodPage), Texts{});
    EXPECT_EQ(events.Of(L"OnUploadFinished"), Texts{});
    EXPECT_EQ(Requests(L"FmsReadRequest 5402"), Texts{});
    EXPECT_EQ(Writes(), Texts{});
}

TEST_P(Release, LetsADownloadFinish)
{
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"30"), L"");
    EXPECT_EQ(client->Edit(0x14440002, L"29"), L"");
    ApplyWithoutSending();
    ReleaseDuring(L"FmsWriteRequest", 2268, [&] {
        EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::DownloadRequest, L"download", L"FDT"));
    });
    EXPECT_EQ(events.Of(L"OnDownloadFinished"), Texts{L"download 1"});
    EXPECT_EQ(module->Get(SegmentAt(8, segment::VoltageLimits)[limit::High]), 29);
}

TEST_P(Release, DoesNotWaitForTheUploadAfterARestart)
{
    EXPECT_EQ(client->Edit(kRestart, L"3"), L"");
    ReleaseDuring(L"FmsWriteRequest", 416, [&] { EXPECT_TRUE(client->Execute(eApplyChanges)); });
    EXPECT_EQ(Requests(L"FmsReadRequest 5002"), Texts{});
    EXPECT_EQ(events.Of(L"OnUploadFinished"), Texts{});
}

TEST_P(Release, DuringAViewRequest)
{
    ReleaseDuring(L"FmsReadRequest", 5300, [&] {
        EXPECT_TRUE(client->Execute(eViewRequest, L"<ViewDescription blockIndex='1' deviceIndex='0' dataMode='0'/>"));
    });
}

TEST_P(Release, WhileTheBusInformationIsRead)
{
    ReleaseDuring(L"FmsReadRequest", 301, [&] { EXPECT_TRUE(client->Execute(eReadBusInformation)); });
}

TEST_P(Release, EndsAMethodThatWaitsForTheUser)
{
    EXPECT_TRUE(client->StartMethod(L"m_segm_alarms_optimization_1"));
    EXPECT_TRUE(client->NextMethodPage());
    client->AnswerMethod();
    EXPECT_TRUE(client->NextMethodPage());
    frame.ReleaseCommunication();
    EXPECT_FALSE(client->NextMethodPage());
    EXPECT_EQ(Writes(), Texts{});

    // And one that was started without a channel.
    client->AwaitIdle();
    EXPECT_TRUE(client->StartMethod(L"m_delete_historian"));
    EXPECT_TRUE(client->NextMethodPage());
    frame.Release();
    ExpectOrderlyEnd();
}

TEST_P(Release, WhileAMethodWrites)
{
    ReleaseDuring(L"FmsWriteRequest", 2027, [&] {
        EXPECT_TRUE(client->StartMethod(L"m_set_date_time"));
        for (int page = 0; page < 2; ++page) {
            EXPECT_TRUE(client->NextMethodPage());
            client->AnswerMethod();
        }
    });
}

TEST_P(Release, LeavesAnExportWholeAndEndsACompare)
{
    const TempFolder folder;
    const std::wstring path = folder.Path(L"module.xml");
    EXPECT_TRUE(client->Execute(eExport, L"<Export filename='" + path + L"' reason=''/>", client->kFileView));
    client->Await(ExportStarted);
    frame.ReleaseCommunication();
    EXPECT_EQ(Parse(client->Await(ExportFinished)).Root().Attribute(L"result"), L"1");
    EXPECT_EQ(GetXMLLoader().LoadFromFile(path).SelectAll(L"//Device").size(), 256u);

    EXPECT_TRUE(client->Execute(eCompareWithFile, path, client->kFileView));
    client->Await(CompareStarted);
    frame.Release();
    ExpectOrderlyEnd();
}

TEST_P(Release, WhileAPrintIsPreparedOrWaitsToBe)
{
    const auto print = [&] {
        return CallForFlag(frame.Dtm(), &IDtm::InvokeFunctionRequest, L"print", FunctionCall(7));
    };
    EXPECT_TRUE(client->StartMethod(L"m_set_date_time"));
    EXPECT_TRUE(client->NextMethodPage());
    EXPECT_TRUE(print());
    frame.ReleaseCommunication();
    EXPECT_EQ(events.Of(L"OnPrint"), Texts{});

    EXPECT_TRUE(print()) << "the print that was dropped still blocks the function";
    frame.Release();
    ExpectOrderlyEnd();
}

} // namespace
