// An upload, a download and a method, each struck at its first request, at its last and at some in between.
#include "tests/system/faults/PrivateInstallation.h"
#include "tests/system/faults/Rounds.h"
#include "tests/system/faults/Session.h"

namespace {

// Runs an operation undisturbed to learn its requests and its effect, then again in a new session
// with one request struck, and once more in that session to see that it can be repeated.
// Operations and interruptions are tables, and Interrupted pairs each of the one with each of the
// other. The outcome is polled while messages are pumped; a reported success must have the same
// effect as the rehearsal. Where the frame is dropped, only the data set saved before is checked.
constexpr wchar_t kInvokeId[] = L"transfer";
constexpr uint32_t kSegment2VoltageHigh = 0x0E440002;
constexpr uint32_t kSegment8VoltageHigh = 0x14440002;

// Its functions take their state from the Session and run in the order prepare, start, outcome
// until it has a value, effect. A second attempt begins at start, which must therefore not count
// on a fresh prepare.
struct Operation
{
    const char* name;
    void (*prepare)(Session&);
    void (*start)(Session&);
    // Whether it has reported success; nothing while it runs.
    std::optional<bool> (*outcome)(Session&);
    void (*cancel)(Session&);
    // What it is there to change.
    std::wstring (*effect)(Session&);
};

std::optional<bool> TransferOutcome(Session& session, ENotification kind, const wchar_t* frameEvent)
{
    const Texts toFrame = session.events.Of(frameEvent);
    const Texts toControl = session.client->Notified(kind);
    // The frame is not told of the end of a transfer that was cancelled.
    if (std::ranges::count(toControl, L"Canceled"))
        return false;
    // Both the frame and the control have to have been told, in whichever order, before there is
    // an outcome.
    if (toFrame.empty() || !(std::ranges::count(toControl, L"Success") || std::ranges::count(toControl, L"Error")))
        return std::nullopt;
    const bool success = toFrame.back().ends_with(L" 1");
    EXPECT_EQ(toControl.back(), success ? L"Success" : L"Error");
    EXPECT_TRUE(success || !session.events.Of(L"OnErrorMessage").empty()) << "failed without a word";
    return success;
}

void CancelTransfer(Session& session)
{
    EXPECT_TRUE(CallForFlag(session.frame.Dtm(), &IDtmOnlineParameter::CancelAction, kInvokeId));
}

void TakeOverModule(Session& session)
{
    session.GoOnline();
    session.client->TakeOverDeviceValues();
}

// Read from the module itself and not from the DTM, so that a download reported but not carried
// out shows. Joined into one text, the limits of two runs can be compared at once.
std::wstring LimitsInModule(Session& session)
{
    std::wstring hex = session.module->Hex(SystemAt(unit::FeedALimits).index) +
                       session.module->Hex(SystemAt(unit::FeedBLimits).index) +
                       session.module->Hex(SystemAt(unit::TemperatureLimits).index);
    for (int number = 1; number <= kSegments; ++number)
        hex += session.module->Hex(SegmentAt(number, segment::VoltageLimits).index);
    return hex;
}

// The frame takes over the upload that begins with the channel, so the first request is the one to connect.
const Operation kUpload{
    "Upload",
    [](Session& session) { session.module->Set(SegmentAt(kSegments, segment::VoltageLimits)[limit::High], 29); },
    [](Session& session) {
        // After a release there is no channel, and the second attempt brings it back here.
        if (!session.frame.HasCommunication())
            session.frame.SetCommunication(session.channel.get());
        EXPECT_TRUE(CallForFlag(session.frame.Dtm(), &IDtmOnlineParameter::UploadRequest, kInvokeId, L"FDT"));
    },
    [](Session& session) { return TransferOutcome(session, ENotification::UploadFinished, L"OnUploadFinished"); },
    CancelTransfer,
    [](Session& session) { return ValuesIn(session.frame.Save()); },
};

// The limits are applied without a channel, as in the office, and brought to the module afterwards.
const Operation kDownload{
    "Download",
    [](Session& session) {
        for (const uint32_t voltageHigh : {kSegment1VoltageHigh, kSegment2VoltageHigh, kSegment8VoltageHigh})
            EXPECT_EQ(session.client->Edit(voltageHigh, L"29"), L"");
        EXPECT_EQ(session.client->Apply(), L"Success");
        session.GoOnline();
    },
    [](Session& session) {
        EXPECT_TRUE(CallForFlag(session.frame.Dtm(), &IDtmOnlineParameter::DownloadRequest, kInvokeId, L"FDT"));
    },
    [](Session& session) { return TransferOutcome(session, ENotification::DownloadFinished, L"OnDownloadFinished"); },
    CancelTransfer,
    LimitsInModule,
};

// After its start page it asks for two limits. Any page after those is a complaint.
constexpr size_t kMethodPages = 3;

void AnswerMethodPage(Session& session, const CEventLog::Event& event)
{
    if (event.name != CDiagnosisClient::Name(ENotification::MethodPage))
        return;
    const CXMLNode page = Parse(event.arguments);
    // The two limits are told apart by the number of pages logged so far: with two the answer is
    // 28, otherwise 21.
    if (const CXMLNode value = page.Select(L"//Response/Value"))
        value.SetAttribute(L"value", session.client->Notified(ENotification::MethodPage).size() == 2 ? L"28" : L"21");
    page.Select(L"//Response").SetAttribute(L"clicked", L"ok");
    if (page.Select(L"//FdtButtonControl"))
        CallForFlag(session.frame.Dtm(), &IMethodInteraction::SetMethodResponse, page.Xml());
}

const Operation kMethod{
    "Method",
    TakeOverModule,
    [](Session& session) {
        // Set before the method starts, or its first page could go unanswered.
        session.client->notifications.listener = std::bind_front(AnswerMethodPage, std::ref(session));
        EXPECT_TRUE(session.client->StartMethod(L"m_sys_alarm_optimization"));
    },
    [](Session& session) -> std::optional<bool> {
        if (session.client->Notified(ENotification::MethodFinished).empty())
            return std::nullopt;
        // Fewer pages mean that it ended early, more that it complained; neither is a success.
        return session.client->Notified(ENotification::MethodPage).size() == kMethodPages &&
               session.events.Of(L"OnErrorMessage").empty();
    },
    [](Session& session) { EXPECT_TRUE(CallForFlag(session.frame.Dtm(), &IMethodInteraction::CancelMethod, 0)); },
    LimitsInModule,
};

// What the frame does while the struck request waits for its answer.
enum class EStep
{
    None,
    Cancel,
    ReleaseChannel,
    Drop,
};

struct Interruption
{
    const char* name;
    EFault fault;
    EStep step = EStep::None;
};

// The first four strike by the fault alone. The others hold the answer back, so that the frame can
// act while the DTM is still waiting.
constexpr Interruption kInterruptions[] = {
    {"TimeOut", EFault::Never},
    {"RefusedByChannel", EFault::Refuse},
    {"RefusedByDevice", EFault::DeviceError},
    {"Abort", EFault::Abort},
    {"Cancel", EFault::Hold, EStep::Cancel},
    {"Release", EFault::Hold, EStep::ReleaseChannel},
    {"Drop", EFault::Hold, EStep::Drop},
};

class Interrupted : public testing::TestWithParam<std::tuple<Operation, Interruption>>
{
protected:
    // Only the time-out case needs an installation of its own, because it rewrites the settings.
    // These are written after the rehearsal, whose duration they depend on, and so apply to the
    // sessions of the rounds.
    void SetUp() override
    {
        if (interruption.fault == EFault::Never)
            m_installation.emplace();
        const auto start = std::chrono::steady_clock::now();
        Session rehearsal;
        Prepare(rehearsal);
        operation.start(rehearsal);
        ASSERT_TRUE(AwaitOutcome(rehearsal));
        requests = rehearsal.channel->Transcript();
        effect = operation.effect(rehearsal);
        if (m_installation)
            ShortenTimeOuts(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    }

    void Prepare(Session& session) const
    {
        operation.prepare(session);
        session.Settle();
    }

    bool AwaitOutcome(Session& session) const
    {
        // Throws rather than returning false, since an operation that never ends must not pass for
        // one that failed properly.
        if (!PumpUntil([&] { return operation.outcome(session).has_value(); }, kPatience))
            throw std::runtime_error("It has not ended.");
        if (session.frame.HasCommunication())
            session.client->AwaitIdle();
        // Asked again after the wait, so that an error message that came late still turns a
        // method's success into a failure.
        return *operation.outcome(session);
    }

    void Interrupt(Session& session) const
    {
        if (interruption.step == EStep::Cancel) {
            // Cancelled first and answered afterwards; the other way round the request would no
            // longer be waiting.
            operation.cancel(session);
            session.channel->ReleaseHeldResponses();
        } else if (interruption.step == EStep::ReleaseChannel) {
            // The DTM shows its progress while it waits for the answer.
            session.events.listener = [&](const CEventLog::Event& event) {
                if (event.name == L"OnProgress")
                    session.channel->ReleaseHeldResponses();
            };
            session.frame.ReleaseCommunication();
        }
    }

    const Operation& operation = std::get<0>(GetParam());
    const Interruption& interruption = std::get<1>(GetParam());
    // Of the operation when nothing disturbs it.
    Texts requests;
    std::wstring effect;

private:
    // However slow the machine is, no single answer takes half as long as hundreds of them did.
    void ShortenTimeOuts(std::chrono::milliseconds rehearsal) const
    {
        using namespace std::chrono_literals;
        // Half the rehearsal, kept within limits: 4 s gives 3000 ms, 20 s gives 10,000 and 90 s
        // gives 30,000.
        const std::string time = std::to_string(std::clamp(rehearsal / 2, 3000ms, 30'000ms).count());
        m_installation->Write(L"XML\\DTMSettings.xml",
                              "<configuration><add key='CommunicationTimeout' ConnectTimeout='" + time +
                                  "' TransactionTimeout='" + time + "'/></configuration>");
    }

    std::optional<PrivateInstallation> m_installation;
};

INSTANTIATE_TEST_SUITE_P(
    , Interrupted, testing::Combine(testing::Values(kUpload, kDownload, kMethod), testing::ValuesIn(kInterruptions)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

TEST_P(Interrupted, ReportsNoFalseSuccessAndCanBeRepeated)
{
    Rounds(3, Rounds::kWithChannelPerProcess).Run([&](Round& round) {
        // Round 1 strikes the first request, round 2 the last, and the remaining one something in
        // between: of 12 requests, one from 1 to 10. There have to be at least three.
        const size_t struck = round.number == 1   ? 0
                              : round.number == 2 ? requests.size() - 1
                                                  : 1 + round.Below(requests.size() - 2);
        round.Announce("request " + std::to_string(struck) + ", " + testing::PrintToString(requests[struck]));
        Session session;
        Prepare(session);
        session.channel->Inject({.kind = interruption.fault, .number = struck});
        operation.start(session);
        // The index counts from 0, so request 0 has been sent once the count is 1. Only then is
        // there something for the frame to interrupt.
        ASSERT_TRUE(PumpUntil([&] { return session.channel->RequestCount() > struck; }, kPatience));
        if (interruption.step == EStep::Drop) {
            // Saved while the request is still unanswered, because after Drop there is no DTM left
            // to ask or to try again with.
            const DataSet saved = session.frame.Save();
            session.frame.Drop();
            return ExpectLoads(saved);
        }
        Interrupt(session);

        // A method ends in the same way whether the user has cancelled it or not.
        const bool silentEnd = operation.name == kMethod.name && interruption.step != EStep::None;
        // AwaitOutcome stands first so that the end is awaited even where success is not checked.
        if (AwaitOutcome(session) && !silentEnd) {
            EXPECT_TRUE(operation.effect(session) == effect) << "success was reported";
        }
        ExpectLoads(session.frame.Save());

        // An upload sets the channel in its own start; the others need it back before they can
        // begin.
        if (interruption.step == EStep::ReleaseChannel && operation.name != kUpload.name)
            session.Settle(), session.GoOnline();
        session.Settle();
        // There is no new Prepare, so a download has to rely on the edits the DTM has kept.
        operation.start(session);
        EXPECT_TRUE(AwaitOutcome(session)) << testing::PrintToString(session.events.Of(L"OnErrorMessage"));
        EXPECT_TRUE(operation.effect(session) == effect) << "after the second attempt";
    });
}

} // namespace
