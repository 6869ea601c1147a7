/*
 * Requests go through the H1 access object to a simulated device, and the tests compare both the
 * outcome and the transcript of what the channel was sent. Connections open on demand and stay
 * open, so many tests read once first, forget the requests so far, and then look at what one event
 * causes. Faults are injected into the channel and hit a later request, either the next one or the
 * next of a named service. Calls into the access object mostly run on a worker thread.
 */
#include "tests/support/ErrorOf.h"
#include "tests/support/H1Bench.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using host::EFault;

// Index 400 exists in both the application and the management objects, with different contents, so
// the data shows which VFD answered: 010203 for FBAP, EE for MIB.
struct H1Access : testing::Test, H1Bench
{
    H1Access()
    {
        device->application.tag = L"FBAP";
        device->application.blocks[L"RESOURCE"] = 400;
        device->application.objects.DefineRecord(400, {{0x01, 0x02}, {0x03}});
        device->application.objects.Define(401, {0xAB});
        device->management.objects.Define(400, {0xEE});
        h1.RegisterVfd(L"FBAP", 3);
    }

    // The data, or what went wrong in its place.
    std::wstring Read(const std::wstring& vfd = L"FBAP", uint32_t index = 401)
    {
        std::wstring outcome;
        // An exception comes back as a value, so one string can hold any of three outcomes: the
        // data, "refused" with the device's error code, or the error number followed by the
        // details.
        const CBaseException error = GuardKeep([&] {
            const auto answer = OnWorker([&] { return h1.FMSRead(vfd, index); });
            outcome = answer ? *answer : L"refused " + std::to_wstring(answer.Error().errorInfo.errorCode);
        });
        return error.HasError() ? std::to_wstring(ErrorNumber(error)) + L' ' + error.GetDetails() : outcome;
    }

    bool Sent(size_t number, std::wstring_view part) const
    {
        // Using at() makes a request that was not sent end the test with an exception instead of
        // reading past the list.
        return channel->Requests().at(number).text.find(part) != std::wstring::npos;
    }
};

TEST_F(H1Access, OpensEachVfdOnceAndClosesThemInTagOrder)
{
    EXPECT_EQ(Read(L"MIB", 400), L"EE");
    EXPECT_EQ(Read(L"FBAP", 400), L"010203");
    EXPECT_EQ(Read(), L"AB");
    OnWorker([&] { h1.Disconnect(); });

    // An ASSERT, because the checks below index into the requests and rely on these positions: 2
    // opens MIB, 5 opens FBAP, 8 is the first abort.
    ASSERT_EQ(channel->Transcript(),
              (Texts{L"ConnectRequest", L"SmIdentifyRequest", L"FmsInitiateRequest", L"FmsReadRequest 400",
                     L"SmIdentifyRequest", L"FmsInitiateRequest", L"FmsReadRequest 400", L"FmsReadRequest 401",
                     L"FmsAbortRequest", L"FmsAbortRequest", L"DisconnectRequest"}));
    EXPECT_EQ(channel->Requests()[0].text,
              L"<?xml version=\"1.0\"?>\t\t<FDT xmlns=\"x-schema:FdtFFH1CommunicationSchema.xml\">"
              L"\t\t<ConnectRequest/>\t\t</FDT>");
    EXPECT_TRUE(Sent(1, LR"(linkId="0" nodeId="20" selector="0")"));
    EXPECT_TRUE(Sent(2, LR"(connectOption="NMAAccess")") && Sent(2, LR"(vfdTag="")"));
    EXPECT_TRUE(Sent(5, LR"(connectOption="VCRSelector")") && Sent(5, LR"(vfdTag="FBAP")"));
    EXPECT_TRUE(Sent(8, LR"(abortIdentifier="FMSUSER" abortReason="0"/>)"));
    // Request 7 was the last read from FBAP. The first abort carries the same reference, so FBAP
    // is closed before MIB although MIB was opened first.
    EXPECT_EQ(channel->Requests()[8].reference, channel->Requests()[7].reference);
    EXPECT_EQ(dtm.Calls(L"State"), (Texts{L"GoingOnline", L"Online", L"GoingOffline", L"CommunicationSet"}));
    EXPECT_FALSE(channel->IsConnected());
}

TEST_F(H1Access, RunsEveryFmsService)
{
    OnWorker([&] {
        EXPECT_TRUE(h1.FMSWrite(L"FBAP", 400, L"0A0B0C"));
        // Record 400 has a part of two bytes and a part of one. Writing part 2 turns 0A0B0C into
        // 0A0BFF, and part 1 still reads 0A0B.
        EXPECT_TRUE(h1.FMSWrite(L"FBAP", 400, 2, L"FF"));
        EXPECT_EQ(*h1.FMSRead(L"FBAP", 400, 1), L"0A0B");
        // One byte does not fill the three-byte record. The device refuses it, and the final check
        // shows the record unchanged.
        EXPECT_EQ(h1.FMSWrite(L"FBAP", 400, L"00").Error().errorInfo.errorCode, 8);
        EXPECT_EQ(h1.FMSStatus(L"FBAP")->physical, EFmsPhysicalStatus::Operational);
        EXPECT_EQ(h1.FMSIdentify(L"FBAP")->modelName, L"Model");
        // Asking from start index 0 finds the first object, 400 (0190 in hex), and more follows
        // because 401 is left. Asking for exactly index 0 below is refused, since no object has
        // it.
        const auto described = h1.FMSGetOd(L"FBAP", false, true, EOdIndexKind::StartIndex, 0);
        EXPECT_EQ(described->data, L"01900003");
        EXPECT_TRUE(described->moreFollows);
        EXPECT_FALSE(h1.FMSGetOd(L"FBAP", false, true, EOdIndexKind::Index, 0));
    });
    EXPECT_EQ(device->application.objects.Hex(400), L"0A0BFF");
}

TEST_F(H1Access, RunsEverySmService)
{
    OnWorker([&] {
        EXPECT_EQ(ERROR_OF((void)h1.SMIdentify()), 546) << "these do not connect by themselves";
        h1.Connect();
        EXPECT_EQ(h1.SMIdentify()->entries.at(0).tag, L"DEVICE");
        EXPECT_EQ(h1.SMFindTag(CSmQueryPhysicalDevice{L"DEVICE"})->deviceId, L"SIMULATED-0001");
        EXPECT_EQ(h1.SMFindTag(CSmQueryVFD{L"DEVICE", L"MIB"})->vfdReference, 1u);
        // The block RESOURCE starts at 400, so its element 1 is object 401.
        EXPECT_EQ(h1.SMFindTag(CSmQueryFB{L"RESOURCE", 1})->objectIndex, 401u);
        // An unknown tag is an answer from the device, not an exception, and the error names the
        // service that failed.
        EXPECT_EQ(h1.SMFindTag(CSmQueryFB{L"<none>"}).Error().serviceId, ESmServiceId::SmFindTagQuery);
    });
}

TEST_F(H1Access, AFaultEndsOneRequestAndTheNextWorks)
{
    // The outcomes are prefixes, as some details run longer. The number in the last one,
    // -2147467259, is E_FAIL (0x80004005) printed as a signed value.
    const std::pair<EFault, std::wstring> cases[] = {
        {EFault::AnswerAtOnce, L"AB"},
        {EFault::Twice, L"AB"},
        {EFault::UpperCaseInvokeId, L"AB"},
        {EFault::DeviceError, L"refused 3"},
        {EFault::Malformed, L"526 Error #: "},
        {EFault::CommunicationError, L"563 <FDT"},
        {EFault::Refuse, L"567 "},
        {EFault::Fail, L"549 -2147467259"},
    };
    // Opens the connection first, so that the faults hit the read and not one of the opening
    // requests.
    Read();
    for (const auto& [kind, outcome] : cases) {
        channel->ForgetRequests();
        channel->Inject({kind});
        EXPECT_EQ(Read().substr(0, outcome.size()), outcome);
        EXPECT_EQ(Read(L"FBAP", 400), L"010203");
        // Two reads and nothing else: no fault in this list may cost the connection, or the
        // opening requests would show up here.
        EXPECT_EQ(channel->Transcript(), (Texts{L"FmsReadRequest 401", L"FmsReadRequest 400"}));
    }
}

TEST_F(H1Access, ALateResponseIsNotTakenForTheNextOne)
{
    Read();
    // The 20 ms limit makes the read give up while its response is held back.
    h1.SetTimeouts(kPatience, 20ms, kPatience);
    channel->Inject({EFault::Hold});
    EXPECT_EQ(Read(), L"568 0");
    // The long limit has to return before the next read, whose own response is delayed by 20 ms.
    h1.SetTimeouts(kPatience, kPatience, kPatience);
    // The old response, AB, is now let go while the right one is still to come. Taking the first
    // response that arrives would yield AB instead of 010203.
    channel->ReleaseHeldResponses();
    channel->Inject({.kind = EFault::Delay, .delay = 20ms});
    EXPECT_EQ(Read(L"FBAP", 400), L"010203");
}

TEST_F(H1Access, AfterAnAbortEverythingIsOpenedAnew)
{
    Read();
    channel->Inject({EFault::Abort});
    // The same number as for a timeout, but with detail 3 where the timeout gave 0.
    EXPECT_EQ(Read(), L"568 3");
    EXPECT_EQ(provider.GetConnectionState(), EConnectionState::ConnectionAborted);
    EXPECT_NE(dtm.Calls(L"State").back().find(LR"(communicationError="abort" tag="TAG")"), std::wstring::npos);

    channel->ForgetRequests();
    EXPECT_EQ(Read(), L"AB");
    EXPECT_EQ(channel->Transcript(),
              (Texts{L"ConnectRequest", L"SmIdentifyRequest", L"FmsInitiateRequest", L"FmsReadRequest 401"}));
}

TEST_F(H1Access, AnAbortThatFailsStillForgetsTheFmsConnections)
{
    Read();
    LogCapture log;
    // Without its communication pointer the abort cannot reach the channel, so it logs the problem
    // and does not throw.
    dtm.communication.Reset();
    h1.Abort();
    EXPECT_TRUE(log.Has(L"Invalid Communication Pointer"));
    dtm.communication.Reset(channel.get());

    channel->ForgetRequests();
    EXPECT_EQ(Read(), L"AB");
    // There is no ConnectRequest, as the connection to the channel was not cut, but FBAP has to be
    // identified and initiated anew.
    EXPECT_EQ(channel->Transcript(), (Texts{L"SmIdentifyRequest", L"FmsInitiateRequest", L"FmsReadRequest 401"}));
}

TEST_F(H1Access, AConnectionThatCannotBeOpenedIsTriedAgainNextTime)
{
    // A fault with a service name waits for that request, so the list can break connecting,
    // identifying and initiating in turn.
    const std::pair<host::Fault, std::wstring> cases[] = {
        {{EFault::CommunicationError, L"ConnectRequest"}, L"563 <FDT"},
        {{.kind = EFault::Replace,
          .service = L"ConnectRequest",
          .response = L"<FDT communicationReference='00000000-0000-0000-0000-000000000000'/>"},
         L"578 CommunicationProvider is not connected."},
        {{EFault::DeviceError, L"SmIdentifyRequest"},
         L"567 Failed to identify the device: deviceFailedRespondIdentify"},
        {{.kind = EFault::Replace,
          .service = L"SmIdentifyRequest",
          .response =
              L"<SmIdentifyResponse xmlns:t='x-schema:FdtFFDataTypesSchema.xml' t:communicationReference='R'/>"},
         L"567 Failed to identify the device: success"},
        {{EFault::DeviceError, L"FmsInitiateRequest"}, L"578 Error creating FMS Connection for FBAP"},
        {{EFault::CommunicationError, L"FmsInitiateRequest"}, L"578 Error creating FMS Connection for FBAP"},
    };
    // Each service is broken twice in a row. That works because a failed step is not remembered as
    // done: if it were, its request would not be sent again and the second fault would stay
    // unused.
    for (const auto& [fault, outcome] : cases) {
        channel->Inject(fault);
        EXPECT_EQ(Read().substr(0, outcome.size()), outcome);
    }
    EXPECT_EQ(Read(), L"AB");
}

TEST_F(H1Access, OnlyTheRightConfirmationCounts)
{
    const auto confirmation = [](const std::wstring& type) {
        return host::Fault{.kind = EFault::Replace,
                           .response = L"<f:FmsStandardResponse xmlns:f='x-schema:FdtFFFmsSchema.xml' responseType='" +
                                       type + L"'/>"};
    };
    Read();
    channel->ForgetRequests();
    // The two confirmations are used up in order, so they arrive swapped: the write is answered as
    // an abort and the abort as a write. Both calls must fail with 579.
    channel->Inject(confirmation(L"FmsAbort"));
    channel->Inject(confirmation(L"FmsWrite"));
    OnWorker([&] {
        EXPECT_EQ(ERROR_OF((void)h1.FMSWrite(L"FBAP", 401, L"00")), 579);
        EXPECT_EQ(ERROR_OF(h1.Disconnect()), 579);
        h1.Abort();
    });
    // The disconnect stopped at the wrong confirmation, before any DisconnectRequest. Ending the
    // connection is left to the Abort that follows.
    EXPECT_EQ(channel->Transcript(), (Texts{L"FmsWriteRequest 401 00", L"FmsAbortRequest", L"Abort"}));
    EXPECT_EQ(dtm.state, EDtmState::CommunicationSet);
    EXPECT_FALSE(channel->IsConnected());
}

TEST_F(H1Access, FollowsTheDeviceToANewNode)
{
    Read();
    // 15 and 256 are refused and 255 is accepted. The refused calls must not change the node.
    EXPECT_EQ(ERROR_OF(h1.SetDeviceNodeId(15)), 551);
    EXPECT_EQ(ERROR_OF(h1.SetDeviceNodeId(256)), 551);
    h1.SetDeviceNodeId(255);
    device->nodeId = 255;
    channel->ForgetRequests();
    // The old FMS connection is closed before the new node is addressed. Failing to close it must
    // not stop the read, and the channel connection is kept.
    channel->Inject({EFault::CommunicationError, L"FmsAbortRequest"});
    EXPECT_EQ(Read(), L"AB");
    EXPECT_EQ(channel->Transcript(),
              (Texts{L"FmsAbortRequest", L"SmIdentifyRequest", L"FmsInitiateRequest", L"FmsReadRequest 401"}));
}

TEST_F(H1Access, RawServicesPassResponsesUncheckedAndLogFailures)
{
    LogCapture log;
    // The text is not even XML, yet it is handed back as it came. A refused request gives an empty
    // string and a log entry in place of an exception.
    channel->Inject({.kind = EFault::Replace, .service = L"FmsStatusRequest", .response = L"anything"});
    channel->Inject({EFault::Refuse, L"FmsIdentifyRequest"});
    EXPECT_EQ(OnWorker([&] { return h1.FMSStatusRaw(L"FBAP"); }), L"anything");
    EXPECT_EQ(OnWorker([&] { return h1.FMSIdentifyRaw(L"FBAP"); }), L"");
    EXPECT_EQ(log.Messages(), Texts{L"Request denied"});

    // An access object that was given nothing to work with tolerates Abort, while Connect reports
    // 528.
    CFFH1AccessSynchron unwired;
    unwired.Abort();
    EXPECT_EQ(ERROR_OF(unwired.Connect()), 528);
}

TEST_F(H1Access, HasOneOwnerAtATime)
{
    // The worker takes ownership and ends without releasing it. This thread must still get it at
    // once, with no time to wait, and may take it a second time; another thread is turned away
    // with 538.
    OnWorker([&] { EXPECT_TRUE(h1.ObtainOwnership(0ms)); });
    const CAutoFFH1AccessRelease abandonedByItsThread(h1, 0ms);
    const CAutoFFH1AccessRelease again(h1, 0ms);
    EXPECT_EQ(ERROR_OF(OnWorker([&] { CAutoFFH1AccessRelease other(h1, 0ms); })), 538);
}

} // namespace
