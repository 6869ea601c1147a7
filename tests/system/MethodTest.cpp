// The methods behind the buttons of the system and segment pages, from the start page to the module.
#include "base/text/Format.h"
#include "tests/system/Fixtures.h"

namespace {

// Plays a method as a scripted dialog and then compares what the module, the channel and the
// client's pages show. Run confirms the start page, hands one answer to each page that has
// buttons, and collects the messages until no page follows. It settles the DTM first, so Writes,
// Requests and the events afterwards concern the latest run alone. The fixture has already taken
// over the module's values, so a later Apply that writes something reveals a data set that did not
// follow the method.
class MethodRunner : public SynchronizedDtm
{
public:
    using SynchronizedDtm::SynchronizedDtm;

protected:
    // Confirms the start page and answers the pages after it: "#2" presses the second button, "=12" enters a value.
    // When the answers have run out it cancels. Returns the messages of these pages.
    Texts Run(std::wstring_view name, std::deque<std::wstring> answers)
    {
        Settle();
        EXPECT_TRUE(client->StartMethod(name));
        EXPECT_TRUE(client->NextMethodPage());
        client->AnswerMethod();
        Texts messages;
        while (const CXMLNode page = client->NextMethodPage()) {
            // Pages come in two layouts, and the second is tried when the first has no message.
            const auto message = page.SelectText(L"ControlData[@tag='static_control']/@label");
            messages.push_back(message ? *message : page.Select(L"//FdtStaticTextControl").Attribute(L"label"));
            // Such a page only informs: its message is kept, but it uses up no answer.
            if (!page.Select(L"//FdtButtonControl"))
                continue;
            Answer(page, answers.empty() ? L"cancel" : answers.front());
            if (!answers.empty())
                answers.pop_front();
        }
        // An answer left over means that fewer pages came than the test expected.
        EXPECT_TRUE(answers.empty()) << "the method ended early";
        client->AwaitIdle();
        return messages;
    }

private:
    // Buttons are counted from 1, so "#2" sends the tag of the element at index 1; a button that
    // does not exist throws. "=12" returns the page's own value element with 12 in it, along with
    // ok. Anything else is sent as the tag itself.
    void Answer(const CXMLNode& page, const std::wstring& answer) const
    {
        if (answer.starts_with(L'#')) {
            client->AnswerMethod(
                page.SelectAll(L"//FdtButtonControl").at(std::stoi(answer.substr(1)) - 1).Attribute(L"tag"));
        } else if (answer.starts_with(L'=')) {
            client->AnswerMethod(L"ok", page.Select(L"Response/Value").SetAttribute(L"value", answer.substr(1)).Xml());
        } else {
            client->AnswerMethod(answer);
        }
    }
};

using Methods = EitherEdition<MethodRunner>;
INSTANTIATE_FOR_BOTH_EDITIONS(Methods);

TEST_P(Methods, EachStartsForItsCallerAloneAndSendsNothingWhenCanceled)
{
    // A second control on the same DTM, which must not be told about methods that the first one
    // starts.
    const auto bystander = CDiagnosisClient::Open(frame, L"KWZT563ZDTM_AboutUI.UICtrl");
    Texts names = {L"m_delete_historian", L"m_reset_retransmit_counters", L"m_set_date_time",
                   L"m_sys_alarm_optimization"};
    for (int number = 1; number <= kSegments; ++number)
        names.push_back(L"m_segm_alarms_optimization_" + std::to_wstring(number));

    // Whatever an unknown name leads to, it must not keep the methods below from starting.
    client->StartMethod(L"m_unknown");
    for (const std::wstring& name : names) {
        EXPECT_EQ(Run(name, {}).size(), 1u) << testing::PrintToString(name);
        EXPECT_EQ(Writes(), Texts{});
    }
    EXPECT_EQ(bystander->notifications.Lines({L"5000", L"5001"}), Texts{});

    EXPECT_TRUE(client->StartMethod(names[0]));
    EXPECT_TRUE(client->NextMethodPage());
    // Here the frame cancels while a page is open. No further page may come, and the download that
    // follows still works and finds nothing to write.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IMethodInteraction::CancelMethod, 0));
    EXPECT_FALSE(client->NextMethodPage());
    EXPECT_TRUE(frame.Download());
    EXPECT_EQ(Writes(), Texts{});
}

// A disconnected device stays in the tree after a refresh, since the history still knows it. Only
// deleting the history of its segment removes it.
TEST_P(Methods, DeletingTheHistoryMakesALostDeviceLeaveTheTree)
{
    const auto inTree = [&] {
        // The tag combines segment and device: 5 shifted by 16 bits plus 3 is 327683.
        return !!client->Layout().SelectWhere(L"//Entry", L"tag", std::to_wstring(5 << 16 | 3));
    };
    module->Disconnect(5, 3);
    ASSERT_TRUE(client->Refresh(5));
    EXPECT_TRUE(inTree());

    const Texts messages = Run(L"m_delete_historian", {L"#3", L"=9", L"=5"});
    EXPECT_EQ(messages.size(), 4u) << "the menu, the question, the objection and the question again";
    // The 05 in the data is the segment that was accepted; the 9 was refused and never sent.
    EXPECT_EQ(Writes(), Texts{L"2031 040500"});
    ASSERT_TRUE(client->Refresh(5));
    EXPECT_FALSE(inTree());
}

TEST_P(Methods, CountersAreResetAsOftenAsTheUserAsks)
{
    // The second run must write again although the counter is already reset. The 6 and the 2
    // entered appear as 06 and 02.
    for (int run = 0; run < 2; ++run) {
        Run(L"m_reset_retransmit_counters", {L"#4", L"=6", L"=2"});
        EXPECT_EQ(Writes(), Texts{L"2030 080602"});
    }
    EXPECT_EQ(module->Get(DeviceAt(6, 2)[device::Retransmissions]), 0);

    channel->Inject({.kind = EFault::DeviceError, .index = 2030});
    Run(L"m_reset_retransmit_counters", {L"#1"});
    EXPECT_NE(events.Of(L"OnErrorMessage"), Texts{});
}

TEST_P(Methods, ClockIsSetToTheLocalTime)
{
    const auto now = [] {
        SYSTEMTIME time{};
        GetLocalTime(&time);
        // Two hexadecimal digits for each part, from the year down to the second, make the order
        // of the texts the order of the times. The write can therefore be checked to lie between
        // two readings of the clock.
        return Format(L"2027 %02X%02X%02X%02X%02X%02X", time.wYear % 100, time.wMonth, time.wDay, time.wHour,
                      time.wMinute, time.wSecond);
    };
    const std::wstring before = now();
    Run(L"m_set_date_time", {L"ok"});
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_GE(Writes()[0], before);
    EXPECT_LE(Writes()[0], now());
}

TEST_P(Methods, SystemOptimizationSetsBothFeedsAndThePageFollows)
{
    // The first high limit is above the high-high limit; the first button of the menu about that corrects it.
    const Texts messages = Run(L"m_sys_alarm_optimization", {L"=31", L"=21", L"#1", L"=28"});
    EXPECT_PRED2(Contains, messages.at(1), L"19.20 V");
    for (const Address limits : {SystemAt(unit::FeedALimits), SystemAt(unit::FeedBLimits)}) {
        EXPECT_EQ(module->Get(limits[limit::High]), 28);
        EXPECT_EQ(module->Get(limits[limit::Low]), 21);
    }
    // The limits are read back after writing, so the page shows what the module holds.
    EXPECT_EQ(Requests(L"FmsReadRequest"), (Texts{L"2023.2", L"2023.3", L"2024.2", L"2024.3", L"2025.2"}));

    const CXMLNode high = ControlOf(client->View(kSystemPage), 63);
    EXPECT_EQ(std::stod(high.Attribute(L"value")), 28);
    EXPECT_EQ(high.Attribute(L"modified"), L"0");
    Settle();
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(Writes(), Texts{}) << "the old limits must not come back";
}

TEST_P(Methods, SegmentOptimizationFitsTheLimitsToWhatIsMeasured)
{
    module->Set(DeviceAt(4, 1)[device::Signal], 500);
    ASSERT_TRUE(client->Refresh(4, 1));
    // The answers run out on the third page, so Run cancels there.
    Run(L"m_segm_alarms_optimization_4", {L"#1", L"#2"});
    EXPECT_EQ(Writes(), Texts{}) << "canceled on the last page";

    Run(L"m_segm_alarms_optimization_4", {L"#1", L"#2", L"#2"});
    const Texts writes = Writes();
    ASSERT_GE(writes.size(), 2u);
    // 02BC is 700, the value that the page shows below, and 012B is 299.
    EXPECT_EQ(Texts(writes.begin(), writes.begin() + 2), (Texts{L"2876.2 02BC", L"2876.3 012B"}));
    for (const std::wstring& write : writes)
        EXPECT_EQ(std::stoi(write) / 200, 2800 / 200) << "another block was written";
    // stoi stops at the dot, and the integer division gives 14 for every index from 2800 to 2999,
    // so a write outside that range fails.
    EXPECT_EQ(module->Get(SegmentAt(4, segment::VoltageLimits)[limit::High]), 24.2f);
    EXPECT_EQ(module->Get(SegmentAt(4, segment::VoltageLimits)[limit::Low]), 21.3f);
    EXPECT_EQ(module->Hex(SegmentAt(4, segment::LiveDeviceLimits).index), L"0404");
    EXPECT_EQ(Requests(L"FmsReadRequest").size(), 106u);
    EXPECT_EQ(ControlOf(client->View(4, 1), 33).Attribute(L"value"), L"700");

    // Limits and variation of the user's own, each wrong at first.
    Run(L"m_segm_alarms_optimization_4", {L"#8", L"=25", L"=24.5", L"#2", L"=22", L"#1", L"#1", L"=5", L"=50"});
    // These are the single precision forms of 25 and 22, the limits entered; the 24.5 that was
    // objected to is not among them.
    EXPECT_EQ(module->Hex(2868, 2) + module->Hex(2868, 3), L"41C8000041B00000");
    EXPECT_EQ(module->Hex(2875), L"0504");
    EXPECT_EQ(module->Get(SignalLimitsAt(4, 1)[limit::High]), 750);
    Settle();
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(Writes(), Texts{});
}

// Only writes to 2024 are refused, so one feed takes 28 while the other must go on showing the 30
// that the module kept.
TEST_F(MethodRunner, LimitThatTheModuleRefusesIsNotShownAsItsOwn)
{
    channel->Inject({.kind = EFault::DeviceError, .service = L"FmsWriteRequest", .index = 2024, .times = kAlways});
    Run(L"m_sys_alarm_optimization", {L"=28", L"=21"});
    EXPECT_NE(events.Of(L"OnErrorMessage"), Texts{});
    EXPECT_EQ(std::stod(ControlOf(client->View(kSystemPage), 53).Attribute(L"value")), 28);
    EXPECT_EQ(std::stod(ControlOf(client->View(kSystemPage), 63).Attribute(L"value")), 30);
}

// The pages still run to the end without a channel. The failure shows only as an error message,
// and the values last read from the module stay as they were.
TEST_F(MethodRunner, WithoutAChannelAMethodEndsAndChangesNothing)
{
    frame.ReleaseCommunication();
    Run(L"m_sys_alarm_optimization", {L"=28", L"=21"});
    EXPECT_EQ(channel->Transcript(), Texts{});
    EXPECT_NE(events.Of(L"OnErrorMessage"), Texts{});
    EXPECT_EQ(std::stod(Online(0x01170002).Attribute(L"value")), 30);
}

} // namespace
