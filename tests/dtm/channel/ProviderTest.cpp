/*
 * Drives a provider through connecting, requests, disconnecting and termination over a test
 * channel that can refuse, fail, hold back or drop its answers, then tests the response registry
 * on its own. Blocking calls go through OnWorker, answers come in through the registry, and the
 * tests read the outcome from error numbers, the DTM's state and the channel's record of requests.
 * Where a second thread has to be waiting, AwaitWaiter must succeed before the provider is
 * terminated. Where an answer comes late, Settle must succeed before its effect is checked.
 */
#include "dtm/h1/FFH1XMLBuilder.h"
#include "dtm/h1/H1Protocol.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/H1Bench.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using host::EFault;

struct Provider : testing::Test, H1Bench
{
    // Turns the outcome into a number: 0 for a connect that went through, otherwise the error,
    // such as 2402 for a second connect.
    int Connect()
    {
        return ERROR_OF(OnWorker([&] { h1.Connect(); }));
    }

    void SendIdentify(bool keepRegistered = false)
    {
        provider.TransactionRequest(L"Id", CFFH1XMLBuilder::SmIdentifyRequest(provider.GetCommunicationReference(), {}),
                                    keepRegistered);
    }

    // Returns once a thread waits in the registry.
    bool AwaitWaiter()
    {
        // Polling is not waiting for long, but it may turn the other thread away: that one has to try again.
        CPendingResponse query{.invokeId = L"probe"};
        return PumpUntil(
            [&] { return provider.GetResponseRegistry().WaitForResponse(query, 0ms) == EWaitResult::Busy; }, kPatience);
    }

    // Starts from Busy so that the first wait is always made. A probe by AwaitWaiter can cause
    // another Busy, which leads to a new wait with the full patience.
    EWaitResult WaitDespiteProbes()
    {
        EWaitResult result = EWaitResult::Busy;
        while (result == EWaitResult::Busy)
            result = provider.WaitForTransaction(L"Id", record, kPatience);
        return result;
    }

    CPendingResponse record;
};

TEST_F(Provider, RefusesRequestsThatDoNotFitItsState)
{
    // Nothing is connected yet, so both calls give 546 and neither shows up in the transcript at
    // the end.
    EXPECT_EQ(ERROR_OF(provider.DisconnectRequest(L"Id", L"")), 546);
    EXPECT_EQ(ERROR_OF(provider.SequenceBegin(L"")), 546);
    EXPECT_EQ(Connect(), 0);
    EXPECT_EQ(Connect(), 2402);
    EXPECT_EQ(ERROR_OF(provider.SequenceStart(L"")), 0);
    EXPECT_NE(provider.GetSupportedProtocols().find(kH1ProtocolId), std::wstring::npos);
    {
        // While this object lives, the supported protocols can still be had after the
        // communication is gone. The request after the scope fails with 542.
        const CScopedOptimization keepsTheChannel(provider);
        dtm.communication.Reset();
        EXPECT_EQ(ERROR_OF(provider.GetSupportedProtocols()), 0);
    }
    EXPECT_EQ(ERROR_OF(SendIdentify()), 542);
    dtm.state = EDtmState::Configured;
    EXPECT_EQ(ERROR_OF(SendIdentify()), 525);
    provider.Terminate();
    EXPECT_EQ(ERROR_OF(SendIdentify()), 528);
    EXPECT_EQ(channel->Transcript(), (Texts{L"ConnectRequest", L"SequenceStart"}));
}

TEST_F(Provider, AFailedConnectOrDisconnectRollsTheStateBack)
{
    const std::pair<EFault, int> cases[] = {
        {EFault::Refuse, 567}, {EFault::Fail, 549}, {EFault::CommunicationError, 563}, {EFault::Never, 568}};
    for (const auto& [kind, error] : cases) {
        // Never means that the timeout runs out in full, so it is cut to 20ms. The other faults
        // are answered, and a short timeout could win against the answer.
        const std::chrono::milliseconds timeout = kind == EFault::Never ? 20ms : kPatience;
        h1.SetTimeouts(timeout, kPatience, timeout);
        channel->Inject({kind});
        EXPECT_EQ(Connect(), error);
        EXPECT_EQ(dtm.state, EDtmState::CommunicationSet);

        // The connect has to succeed here, so its timeout is long again; the last one stays short
        // for a disconnect that is never answered.
        h1.SetTimeouts(kPatience, kPatience, timeout);
        ASSERT_EQ(Connect(), 0);
        channel->Inject({kind});
        EXPECT_EQ(ERROR_OF(OnWorker([&] { h1.Disconnect(); })), error);
        EXPECT_TRUE(provider.IsOnline());
        // The failed disconnect left the connection open, and the next case could not connect over
        // it.
        h1.Abort();
    }
}

TEST_F(Provider, TakesTheParentVersionAsFarAsItCanBeRead)
{
    // A number that cannot be read counts as 0 and the others are kept: build='x' gives 1.2.1.0.
    // Text that is not XML gives the empty version, and the connect succeeds all the same.
    const std::pair<std::wstring, FdtVersion> cases[] = {
        {L"<v:FDTVersion xmlns:v='x-schema:DTMInformationSchema.xml' major='1' minor='2' release='1' build='x'/>",
         {1, 2, 1, 0}},
        {L"not XML", {}},
    };
    for (const auto& [document, version] : cases) {
        channel->SetParentInformation(document);
        EXPECT_EQ(Connect(), 0);
        EXPECT_EQ(provider.GetParentFdtVersion(), version);
        h1.Abort();
    }
}

TEST_F(Provider, CommunicationVersionFallsToTheLowestSeen)
{
    // The connect request states no schema version, which counts as 0.0.0.0 and so is the lowest.
    channel->SetParentInformation(
        L"<v:FDTVersion xmlns:v='x-schema:DTMInformationSchema.xml' major='1' minor='2' release='0' build='0'/>");
    EXPECT_EQ(ERROR_OF(OnWorker([&] { h1.Connect({1, 2, 1, 0}); })), 0);
    EXPECT_EQ(h1.GetCommunicationVersion(), FdtVersion{});
    h1.Abort();
}

TEST_F(Provider, PassesOverTheAbortOfAnotherConnection)
{
    Connect();
    channel->AbortOtherConnection(L"other");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(provider.IsOnline());
}

TEST_F(Provider, ARequestThatIsKeptRegisteredTakesLateResponses)
{
    Connect();
    // Both rounds time out once while the answer is held. After its release, the second wait finds
    // it only if the request stayed registered.
    for (const bool keep : {false, true}) {
        channel->Inject({EFault::Hold});
        SendIdentify(keep);
        EXPECT_EQ(provider.WaitForTransaction(L"Id", record, 0ms), EWaitResult::Timeout);
        channel->ReleaseHeldResponses();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(provider.WaitForTransaction(L"Id", record, 0ms), keep ? EWaitResult::Response : EWaitResult::Timeout);
    }
}

TEST_F(Provider, TerminateAbortsTheConnectionAndWakesTheWaiter)
{
    Connect();
    const std::wstring reference = provider.GetCommunicationReference();
    channel->Inject({EFault::Never});
    SendIdentify();
    // A terminated transaction ends the wait with Response and a record marked as aborted. A
    // connect that is still pending ends with Aborted instead, as the next test shows.
    CThread waiter([&] { EXPECT_EQ(WaitDespiteProbes(), EWaitResult::Response); });
    ASSERT_TRUE(AwaitWaiter());
    provider.Terminate();
    waiter.Join();
    EXPECT_TRUE(record.aborted);
    EXPECT_EQ(channel->Requests().back().text,
              L"<?xml version='1.0' ?><FDT>\t<Abort communicationReference=\"" + reference + L"\"/></FDT>");
    EXPECT_EQ(dtm.state, EDtmState::CommunicationSet);

    // Termination is not final: after a new Initialize the same provider connects again.
    provider.Initialize(dtm, dtm);
    EXPECT_EQ(Connect(), 0);
}

TEST_F(Provider, AConnectResponseAfterTerminateChangesNothing)
{
    channel->Inject({EFault::Hold});
    provider.ConnectRequest(L"Id", kH1ProtocolId, CFFH1XMLBuilder::ConnectRequest());
    CThread waiter([&] { EXPECT_EQ(WaitDespiteProbes(), EWaitResult::Aborted); });
    ASSERT_TRUE(AwaitWaiter());
    provider.Terminate();
    channel->ReleaseHeldResponses();
    ASSERT_TRUE(Settle());
    // The late response would have shown as a change to Online.
    EXPECT_EQ(dtm.Calls(L"State"), (Texts{L"GoingOnline", L"CommunicationSet"}));
}

// A DTM whose frame calls back into the provider from another thread at every change of state.
struct CallingBackDtm : CFakeDtm
{
    void SetState(EDtmState next, bool force, std::wstring_view argument) override
    {
        CFakeDtm::SetState(next, force, argument);
        // Were the state reported under a lock that IsOnline needs, the worker would wait for this
        // thread and this thread for the worker.
        H1Bench::OnWorker([&] { provider->IsOnline(); });
        // Opened by id because GetCurrentThread gives only a pseudo handle, which would stand for
        // the test's own thread when waited on there.
        if (next == EDtmState::Online)
            eventsThread.reset(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()));
    }

    // Optional so that the test can destroy the provider while the DTM lives on.
    std::optional<CCommunicationProvider> provider{std::in_place};
    UniqueHandle eventsThread;
};

TEST_F(Provider, HoldsNoLockWhileItReportsAndLeavesNoThreadBehind)
{
    CallingBackDtm other;
    other.state = EDtmState::CommunicationSet;
    other.provider->Initialize(other, dtm);
    h1.SetCommunicationProvider(*other.provider);
    ASSERT_EQ(Connect(), 0);

    other.provider.reset();
    // A wait of 0 succeeds only if the thread has already ended, so the destructor must have
    // waited for it.
    EXPECT_EQ(WaitForSingleObject(other.eventsThread.get(), 0), WAIT_OBJECT_0);
    channel->AbortConnection();
    ASSERT_TRUE(Settle());
    // No provider is left to pass the abort on, so the last reported state stays.
    EXPECT_EQ(other.state, EDtmState::Online);
}

TEST(ResponseRegistry, GivesOutTheOldestRecordThatMatches)
{
    CResponseRegistry registry;
    const auto take = [&](CPendingResponse query) {
        // The wait fills the query with the record it found, so the id returned is that of the
        // record.
        return registry.WaitForResponse(query, 0ms) == EWaitResult::Response ? query.invokeId : L"none";
    };
    for (const auto id : {L"a", L"b", L"c"})
        registry.Store({ERequestKind::Transaction, id});
    registry.Store({ERequestKind::Connect, L"d"});
    EXPECT_EQ(take({.invokeId = L"b"}), L"b");
    EXPECT_EQ(take({.invokeId = L"b"}), L"none");
    EXPECT_EQ(take({ERequestKind::Connect}), L"d");
    // With b and d taken, a and c are left; a blank query gets a, the older one.
    EXPECT_EQ(take({}), L"a");
    registry.SetEnabled(false);
    EXPECT_FALSE(registry.Store({}));
}

TEST(ResponseRegistry, DispatchesMessagesDuringAWaitOnlyWhenAskedTo)
{
    // Static because the timer calls a plain function, which can carry no reference to a local
    // object.
    static CResponseRegistry registry;
    struct Timer
    {
        static void CALLBACK Respond(HWND, UINT, UINT_PTR, DWORD) { registry.Store({}); }
    };
    // A timer without a window posts to this thread's queue, and its callback runs only when the
    // message is dispatched. The first wait therefore times out although the timer is due; the
    // second one dispatches, and the callback stores the record it waits for.
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, Timer::Respond);
    CPendingResponse query;
    EXPECT_EQ(registry.WaitForResponse(query, 50ms), EWaitResult::Timeout);
    registry.SetDispatchMessagesOnWait(true);
    EXPECT_EQ(registry.WaitForResponse(query, H1Bench::kPatience), EWaitResult::Response);
    KillTimer(nullptr, timer);
}

// The events thread stores while the worker's waits run out; each record is the answer to one wait or to a later one.
TEST(ResponseRegistry, ARecordThatArrivesAsAWaitEndsIsNeitherLostNorTakenForAnAbort)
{
    constexpr int kRecords = 1000000;
    CResponseRegistry registry;
    int taken = 0;
    int aborted = 0;
    const auto wait = [&] {
        CPendingResponse query;
        const EWaitResult result = registry.WaitForResponse(query, 0ms);
        taken += result == EWaitResult::Response;
        aborted += result == EWaitResult::Aborted;
        return result;
    };
    {
        std::atomic<bool> stored = false;
        // Declared after the flag it sets, so it is joined before the flag goes out of scope.
        const std::jthread events([&] {
            for (int record = 0; record < kRecords; ++record)
                registry.Store({});
            stored = true;
        });
        while (!stored)
            wait();
    }
    // Storing is over once the thread is joined, so the first wait without a response means that
    // the registry is empty and the count is final.
    while (wait() == EWaitResult::Response) {
    }
    EXPECT_EQ(taken, kRecords);
    EXPECT_EQ(aborted, 0);
}

} // namespace
