// The module's methods on its real parameters, with the texts of the installed language file.
#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/text/Format.h"
#include "device/description/ParameterInitializer.h"
#include "device/methods/MethodInitializer.h"
#include "device/methods/VariableReferences.h"
#include "model/commands/ICommunication.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/Operations.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/VirtualMemory.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MethodUser.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::wstring>;

// The fixture is itself the communication that its methods use: environment receives *this, so
// whatever a method sends arrives in WriteParameter and is noted in writes. A test prepares online
// with Set and SetLimits, lets Run start a method and play the user's answers, and then compares
// the writes or the messages shown. The members stand in the order in which they need each other:
// online takes services, environment takes dtm, parameters and services, operations takes
// environment, and user takes operations.
class ModuleMethods : public testing::Test, public ICommunication
{
protected:
    ModuleMethods()
    {
        GetLanguageSupport().SetLanguageFromFile(MakeAbsolutePath(L"NLS\\Language.xml"), L"1033", false);
        environment.createParameters = [](IVirtualMemory& memory) {
            CParameterInitializer(memory, nullptr, nullptr).Initialize();
        };
        environment.messageDuration = {};
        // The online memory is filled by the same function that the environment carries, and has
        // to hold its parameters before a test can set one.
        environment.createParameters(online);
        parameters.AddMemory(online, EMemoryId::Online);
        parameters.SelectMemory(EMemoryId::Online);
        CMethodInitializer(environment).Initialize();
    }
    // The language support is shared by all tests, so the texts that a test replaced with SetText
    // are dropped here and the next constructor loads the file again.
    ~ModuleMethods() override { GetLanguageSupport().Clear(); }

    // Stores straight into the online memory, past WriteParameter, so preparing a value or
    // changing it during a run leaves no entry in writes.
    void Set(uint32_t id, double value) { online.Get<CNumericParameter>(id).GetValueWrapper().Store(value); }
    // HIGH_HIGH, HIGH, LOW and LOW_LOW.
    void SetLimits(uint32_t record, std::initializer_list<double> values)
    {
        // The identifier is raised before each store, so record 0x01170000 with four values fills
        // 0x01170001 to 0x01170004. A shorter list leaves the rest as they are: {32, 0} sets
        // HIGH_HIGH and HIGH alone.
        for (const double value : values)
            Set(++record, value);
    }

    // Confirms the start page, answers as told and returns the writes, as "identifier=value".
    Texts Run(std::wstring_view name, const Texts& answers)
    {
        // Writes and messages start empty for each run. As the start page takes the "ok" put in
        // front, messages.at(0) belongs to that page and messages.at(n) to the page that received
        // the nth of the given answers.
        writes.clear();
        user.script.assign(answers.begin(), answers.end());
        user.script.push_front(L"ok");
        user.messages.clear();
        operations.ExecuteMethodByName(name, L"UI");
        // An answer left over means that the method ended earlier or asked less than the test
        // assumes, which the writes alone might not show.
        EXPECT_TRUE(user.script.empty()) << "answers were left over";
        for (const std::wstring& page : user.pages)
            EXPECT_EQ(page.find(L"##"), std::wstring::npos) << page;
        // A percent sign left in a message would be a variable reference that was not replaced.
        for (const std::wstring& message : user.messages)
            EXPECT_EQ(message.find(L'%'), std::wstring::npos) << message;
        return writes;
    }

    // The writes to the parameters whose identifier starts like this.
    Texts Written(std::wstring_view start) const
    {
        Texts found;
        std::ranges::copy_if(writes, std::back_inserter(found), [&](auto& write) { return write.starts_with(start); });
        return found;
    }

    bool WriteParameter(ParameterId id, bool) override
    {
        // The value is read from online at the moment of the call, so a method has to store it
        // there before sending. It is noted before the failure below is thrown, so a refused write
        // still appears in writes.
        writes.push_back(Format(L"%08X=%s", id.value, online.GetParameter(id)->GetEngineeringValue()));
        if (writesFail)
            throw CBaseException(L"no answer");
        return true;
    }
    // Nothing can be read from a device here; the methods work with what the test has put into
    // online.
    bool ReadParameter(ParameterId) override { return false; }
    bool HandleCommunicationRequest(const CommunicationRequest&) override { return false; }
    ICommunicationOptimizer* GetCommunicationOptimizer() override { return nullptr; }
    void SetCommunicationOptimizer(std::unique_ptr<ICommunicationOptimizer>) override {}

    Texts writes;
    bool writesFail = false;
    CFakeDtm dtm;
    CCommonServices services;
    CParameters parameters;
    CVirtualMemory online{nullptr, &services, L"OnlineParameters", true};
    CMethodEnvironment environment{dtm, parameters, *this, services};
    COperations operations{environment};
    MethodUser user{dtm, operations};
};

TEST_F(ModuleMethods, AllTwelveStartByNameAndSendNothingWhenCancelled)
{
    Texts names = {L"m_sys_alarm_optimization", L"m_reset_retransmit_counters", L"m_delete_historian",
                   L"m_set_date_time"};
    for (int segment = 1; segment <= 8; ++segment)
        names.push_back(L"m_segm_alarms_optimization_" + std::to_wstring(segment));

    // The identifiers run on from 20000 in the order of the names: the four methods above take
    // 20000 to 20003 and segments 1 to 8 take 20004 to 20011.
    uint32_t id = 20000;
    for (const std::wstring& name : names) {
        EXPECT_EQ(operations.GetMethodByName(name)->GetId(), id++);
        EXPECT_EQ(Run(name, {L"cancel"}), Texts{});
    }
    // A cancelled run also reports its end. The count covers all twelve runs of the loop.
    EXPECT_EQ(dtm.Notified(ENotification::MethodFinished).size(), 12u);
}

TEST_F(ModuleMethods, TableThatCannotBeFilledFailsTheStart)
{
    // The constructor has already initialized the methods once; without a store the second attempt
    // must report error 550 instead of passing silently.
    environment.methodStore = nullptr;
    EXPECT_EQ(ERROR_OF(CMethodInitializer(environment).Initialize()), 550);
}

TEST_F(ModuleMethods, ClearingCommandsCarryOptionSegmentAndDevice)
{
    const wchar_t* historian = L"m_delete_historian";
    const wchar_t* counters = L"m_reset_retransmit_counters";
    // The command is three bytes in hexadecimal: a bit for the option, the segment and the device,
    // with 00 for what the option does not ask. Historian option 4 with segment 8 and device 32
    // gives 08 08 20. Values outside 1 to 8 or 1 to 32 are asked for again, so 9, 0 and -1 are
    // used up before 5 is taken. 257 must be refused as a number, since cut to one byte it would
    // pass as segment 1.
    const std::tuple<const wchar_t*, Texts, const wchar_t*> cases[] = {
        {historian, {L"#1"}, L"011F0000=010000"},
        {historian, {L"#2"}, L"011F0000=020000"},
        {historian, {L"#3", L"=9", L"=0", L"=-1", L"=5"}, L"011F0000=040500"},
        {historian, {L"#4", L"=8", L"=33", L"=32"}, L"011F0000=080820"},
        {historian, {L"#5", L"=1"}, L"011F0000=100100"},
        {counters, {L"#1"}, L"011E0000=010000"},
        {counters, {L"#2", L"=3"}, L"011E0000=020300"},
        {counters, {L"#3", L"=257", L"=3"}, L"011E0000=040300"},
        {counters, {L"#4", L"=2", L"=0", L"=17"}, L"011E0000=080211"},
    };
    for (const auto& [name, answers, write] : cases)
        EXPECT_EQ(Run(name, answers), Texts{write});
    // These are the messages of the last case: start page, option, segment, device, and at index 4
    // the page that follows the refused device 0.
    EXPECT_EQ(user.messages.at(4), L"The number of the device must be from 1 to 32.");
    EXPECT_EQ(Run(counters, {L"#4", L"=2", L"cancel"}), Texts{});
}

TEST_F(ModuleMethods, ClearingCommandIsSentEvenWhenItEqualsTheLast)
{
    // An unknown option makes the command 000000. That equals the initial value and is not sent
    // here, while two runs later it differs from the stored 010000 and is. A real option is sent
    // in both situations, as repeating a command must clear again.
    EXPECT_EQ(Run(L"m_reset_retransmit_counters", {L"no such option"}), Texts{});
    online.GetParameter(0x011E0000)->SetFromEngineeringValue(L"010000");
    EXPECT_EQ(Run(L"m_reset_retransmit_counters", {L"#1"}), Texts{L"011E0000=010000"});
    EXPECT_EQ(Run(L"m_reset_retransmit_counters", {L"no such option"}), Texts{L"011E0000=000000"});

    // The selection text may offer more entries than there are commands. Choosing the fifth must
    // send nothing at all.
    GetLanguageSupport().SetText(L"m_reset_retransmit_counters_selection", L"a;b;c;d;one too many");
    EXPECT_EQ(Run(L"m_reset_retransmit_counters", {L"#5"}), Texts{});
}

// The write of the clock's date and time, to the second.
std::wstring ClockWrite()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    // Each part takes two hexadecimal digits, so the year 2024 becomes 18. With this fixed width,
    // comparing two of the strings compares their times.
    return Format(L"011B0000=%02X%02X%02X%02X%02X%02X", time.wYear % 100, time.wMonth, time.wDay, time.wHour,
                  time.wMinute, time.wSecond);
}

TEST_F(ModuleMethods, DateAndTimeAreThoseOfTheConfirmation)
{
    // The replaced text shows the date that the module holds: FF, 03 and 09 appear as 255, 3 and
    // 9. The write must carry the clock's time instead, which lies between the two readings taken
    // around the run.
    online.GetParameter(0x011B0000)->SetFromEngineeringValue(L"FF0305070809");
    GetLanguageSupport().SetText(L"m_set_date_time_acknowledge", L"%{local_year}-%{local_month} %{local_second}");

    const std::wstring before = ClockWrite();
    ASSERT_EQ(Run(L"m_set_date_time", {L"ok"}).size(), 1u);
    EXPECT_LE(before, writes[0]);
    EXPECT_LE(writes[0], ClockWrite());
    EXPECT_EQ(user.messages.at(1), L"255-3 9");
}

TEST_F(ModuleMethods, DateAndTimeAreSentEvenWhenTheModuleHoldsThemAlready)
{
    // The run must begin and end within one second of the clock.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The module is given the present second as its own time, so an ordinary comparison would
        // find nothing to send. If the clock has moved on by the end of the run, the result proves
        // nothing and the attempt is repeated.
        const std::wstring held = ClockWrite();
        online.GetParameter(0x011B0000)->SetFromEngineeringValue(held.substr(held.find(L'=') + 1));
        const Texts sent = Run(L"m_set_date_time", {L"ok"});
        if (ClockWrite() == held) {
            EXPECT_EQ(sent, Texts{held});
            return;
        }
    }
    FAIL() << "the clock moved on during every run";
}

// Feed A has the limits 32, 30, 20 and 10 V, feed B the narrower outer limits 31 and 12 V. A new
// pair of HIGH and LOW must fit inside both, and the differing bounds let a test tell which feed
// was checked.
class SystemOptimization : public ModuleMethods
{
protected:
    SystemOptimization()
    {
        SetLimits(0x01170000, {32, 30, 20, 10});
        SetLimits(0x01180000, {31, 26, 17, 12});
        Set(0x01100000, -5);
        Set(0x01190002, 50);
    }
    Texts Optimize(const Texts& answers) { return Run(L"m_sys_alarm_optimization", answers); }
};

TEST_F(SystemOptimization, ZeroGivesBothFeedsTheLimitsOfFeedAAndTheTemperatureSetsItsOwn)
{
    // Feed A already has 30 and 20 V, so just feed B is written. At a temperature of -5 the limit
    // 0x01190002 stays at its 50; at 30 it becomes 65.
    EXPECT_EQ(Optimize({L"=0", L"=0"}), (Texts{L"01180002=30.00", L"01180003=20.00"}));
    Set(0x01100000, 30);
    EXPECT_EQ(Optimize({L"=0", L"=0"}).back(), L"01190002=65");
}

TEST_F(SystemOptimization, FirstConflictIsShownUntilThePairFits)
{
    // Each of these prompts is replaced by its own number, so the messages below show which check
    // spoke and which entry followed.
    for (const int prompt : {5, 7, 9, 11, 13, 15, 17, 19, 21, 23})
        GetLanguageSupport().SetText(L"m_sys_alarm_optimization_" + std::to_wstring(prompt), std::to_wstring(prompt));
    // The checks come in a fixed order: above A (5), above B (7), below A (9), below B (11),
    // inverted (13), less than 1 V apart (15). Option 1 asks for the high limit again (17), option
    // 2 for the low one (19), option 3 for both (21, 23); an unknown option repeats the conflict.
    // 31 V is accepted although it equals B's outer limit. As floats, 16.3 lies slightly below its
    // decimal value and 15.3 slightly above, while 25.3 and 24.3 are rounded alike and stay
    // exactly 1 V apart.
    Optimize({L"=33",
              L"=9", // above A, and below it too
              L"#1",
              L"=31.5", // above B
              L"no such option",
              L"#1",
              L"=31", // below A
              L"#2",
              L"=11", // below B
              L"#3",
              L"=23",
              L"=24", // inverted
              L"#1",
              L"=0", // 0 keeps the proposal
              L"#3",
              L"=16.3",
              L"=15.3", // as floats, just under 1 V apart
              L"#3",
              L"=25.3",
              L"=24.3"});
    // The first three messages are the start page and the two original entries.
    EXPECT_EQ(Texts(user.messages.begin() + 3, user.messages.end()),
              (Texts{L"5", L"17", L"7", L"7", L"17", L"9", L"19", L"11", L"21", L"23", L"13", L"17", L"13", L"21",
                     L"23", L"15", L"21", L"23"}));
    EXPECT_EQ(writes, (Texts{L"01170002=25.30", L"01170003=24.30", L"01180002=25.30", L"01180003=24.30"}));
}

TEST_F(SystemOptimization, RangeBesideTheOneInForceIsSentInSafeOrderEvenAfterAConflict)
{
    // Sending 18 V first would put A's HIGH below its LOW of 20 V, so LOW goes ahead, then HIGH,
    // and afterwards the usual pair. B's range of 17 to 26 V overlaps the new one and needs no
    // such step.
    const Texts downwards = Optimize({L"=18", L"=17.5", L"#2", L"=16"});
    EXPECT_EQ(downwards, (Texts{L"01170003=16.00", L"01170002=18.00", L"01170002=18.00", L"01170003=16.00",
                                L"01180002=18.00", L"01180003=16.00"}));
    // This run again starts from 30 and 20 V for A and 26 and 17 V for B. A's HIGH is already 30
    // and is not sent. For B the new LOW of 27 V lies above its HIGH, so HIGH goes ahead and the
    // pair follows after A's.
    const Texts upwards = Optimize({L"=33", L"=27", L"#1", L"=30"});
    EXPECT_EQ(upwards,
              (Texts{L"01180002=30.00", L"01180003=27.00", L"01170003=27.00", L"01180002=30.00", L"01180003=27.00"}));
    EXPECT_EQ(user.messages.at(3), L"The high limit of 33.00 V is above the " +
                                       TranslateText(L"POWER_FEED_A_VOLTAGE_HIGH_HIGH_LIMIT_Label") + L" of 32.00 V.");

    // The first write fails, and nothing may follow it: with HIGH sent after a refused LOW, the
    // limits could cross.
    writesFail = true;
    EXPECT_EQ(Optimize({L"=18", L"=16"}), Texts{L"01170003=16.00"});
}

// Each change, had the method read it, would have shown a conflict or sent a feed's limits singly.
TEST_F(SystemOptimization, LimitsInForceAreTakenOnceThoughTheModelChangesWhileAPageWaits)
{
    const std::pair<uint32_t, double> changes[] = {
        {0x01170001, 27}, {0x01170002, 20}, {0x01170003, 29}, {0x01170004, 22},
        {0x01180001, 27}, {0x01180002, 20}, {0x01180003, 29}, {0x01180004, 22},
    };
    for (const auto& change : changes) {
        SetLimits(0x01170000, {32, 30, 20, 10});
        SetLimits(0x01180000, {31, 26, 17, 12});
        // The change strikes once the start page and the first entry have been shown, so limits
        // read after that point would already be altered. Since it stays in online, both records
        // are set anew for each case.
        user.whileWaiting = [&] {
            if (user.messages.size() == 2) // the first entry
                Set(change.first, change.second);
        };
        EXPECT_EQ(Optimize({L"=28", L"=21"}),
                  (Texts{L"01170002=28.00", L"01170003=21.00", L"01180002=28.00", L"01180003=21.00"}))
            << std::hex << change.first;
    }
}

// Segment 2 (block 0x0E), with no device on it and no limit that needs to change.
class SegmentOptimization : public ModuleMethods
{
protected:
    SegmentOptimization()
    {
        SetLimits(0x0E440000, {32, 30, 25, 15});
        for (uint32_t device = 0; device < 32; ++device) {
            Set(0x0E200003 + device * 0x10000, 0);
            Set(0x0E200005 + device * 0x10000, 0.005f);
            SetLimits(0x0E4C0000 + device * 0x30000, {1000, 1000, 50, 50});
        }
        Set(0x0E170000, 7);
        SetLimits(0x0E4B0000, {32, 0});
    }
    Texts Optimize(const Texts& answers) { return Run(L"m_segm_alarms_optimization_2", answers); }
};

TEST_F(SegmentOptimization, PowerOptionsSetTheirPairsUnchecked)
{
    const Texts expected[] = {
        {L"0E440003=21.30", L"0E440002=24.20", L"0E440002=24.20", L"0E440003=21.30"},
        {L"0E440002=30.20", L"0E440003=27.70"},
        {L"0E440002=30.20", L"0E440003=24.80"},
        {L"0E440003=21.30", L"0E440002=24.20", L"0E440002=24.20", L"0E440003=21.30"},
        {L"0E440002=30.20", L"0E440003=27.80"},
        {L"0E440002=32.00", L"0E440003=27.80"},
        {L"0E440003=18.50", L"0E440002=22.50", L"0E440002=22.50", L"0E440003=18.50"},
    };
    // With HIGH_HIGH at 31 V, option 6 still sends its 32 V: the fixed pairs are not compared with
    // the outer limits. Options 1, 4 and 7 have a HIGH below the LOW of 25 V in force, so their
    // LOW goes first.
    Set(0x0E440001, 31);
    for (int option = 1; option <= 7; ++option) {
        Optimize({L"#" + std::to_wstring(option), L"#1", L"#2"});
        EXPECT_EQ(Written(L"0E44"), expected[option - 1]) << option;
        // Every write stays within the block of segment 2.
        EXPECT_EQ(Written(L"0E"), writes);
    }
}

TEST_F(SegmentOptimization, CustomLimitsAreCheckedAndOrderedByThoseInForce)
{
    // After 20 and 21 V the pair is inverted, and after 19.5 V it is too close. Option 3 then asks
    // for both: 0 keeps the 20 V already proposed, not the 30 V in force, and LOW becomes 15 V. As
    // 20 V lies below the LOW of 25 V in force, LOW is sent first.
    Optimize(
        {L"#8", L"=33", L"=14", L"#1", L"=20", L"#2", L"=21", L"#2", L"=19.5", L"#3", L"=0", L"=15", L"#1", L"#2"});
    EXPECT_EQ(Written(L"0E44"), (Texts{L"0E440003=15.00", L"0E440002=20.00", L"0E440002=20.00", L"0E440003=15.00"}));
    EXPECT_EQ(user.messages.at(2), L"Enter the high limit of the segment voltage in V. 0 keeps the present 30.00 V.");
    EXPECT_EQ(user.messages.at(8), L"The low limit is above the high limit.");
    EXPECT_EQ(user.messages.at(10), L"The high limit must be at least 1 V above the low limit.");
}

// Each change, had the method read it, would have shown a conflict or changed the order of the sends.
TEST_F(SegmentOptimization, LimitsInForceAreTakenOnceThoughTheModelChangesWhileAPageWaits)
{
    struct Case
    {
        Texts answers;
        uint32_t id;
        double value;
        Texts voltageWrites;
    };
    const Texts custom = {L"#8", L"=28", L"=21", L"#1", L"#2"};
    const Texts customWrites = {L"0E440002=28.00", L"0E440003=21.00"};
    // A power option's pair is not checked; as the LOW limit in force lies above its HIGH, LOW goes first.
    const Texts option = {L"#1", L"#1", L"#2"};
    const Texts optionWrites = {L"0E440003=21.30", L"0E440002=24.20", L"0E440002=24.20", L"0E440003=21.30"};
    // Each value would alter the outcome if read late. A LOW of 24 V, for instance, would lie
    // below the option's HIGH of 24.2 V and remove the reason for sending LOW first. A device
    // count LOW of 9 would lie above the new HIGH of 8 and reverse that order.
    const Case cases[] = {
        {custom, 0x0E440001, 27, customWrites}, {custom, 0x0E440002, 20, customWrites},
        {custom, 0x0E440003, 29, customWrites}, {custom, 0x0E440004, 22, customWrites},
        {custom, 0x0E4B0002, 9, customWrites},  {option, 0x0E440003, 24, optionWrites},
    };
    for (const Case& test : cases) {
        SetLimits(0x0E440000, {32, 30, 25, 15});
        SetLimits(0x0E4B0000, {32, 0});
        user.whileWaiting = [&] {
            if (user.messages.size() == 3) // the first after the power option
                Set(test.id, test.value);
        };
        Optimize(test.answers);
        EXPECT_EQ(Written(L"0E44"), test.voltageWrites) << std::hex << test.id;
        EXPECT_EQ(Written(L"0E4B"), (Texts{L"0E4B0001=8", L"0E4B0002=7", L"0E4B0001=8", L"0E4B0002=7"}))
            << std::hex << test.id;
    }
}

TEST_F(SegmentOptimization, NoiseLimitsFollowTheMeasuredNoise)
{
    // The noises go to 0x0E110000 onwards and their limits are expected from 0x0E450002 onwards.
    // The filter compares text, which works because the identifiers have a fixed width; "0E4B0001"
    // sorts after "0E4B" and drops out.
    const auto limitsFor = [&](std::initializer_list<double> noises) {
        uint32_t id = 0x0E100000;
        for (const double noise : noises)
            Set(id += 0x10000, noise);
        Optimize({L"#2", L"#1", L"#2"});
        std::erase_if(writes, [](const std::wstring& write) { return write < L"0E45" || write > L"0E4B"; });
        return writes;
    };
    EXPECT_EQ(limitsFor({49, 24, 49, 299, 149, 299}), (Texts{L"0E450002=100", L"0E460002=50", L"0E470002=100",
                                                             L"0E480002=600", L"0E490002=300", L"0E4A0002=600"}));
    // A noise exactly on a bound already takes the next limit: 49 gives 100 but 50 gives 150, and
    // 299 gives 600 but 300 gives 65535.
    EXPECT_EQ(limitsFor({50, 25, 50, 300, 150, 300}), (Texts{L"0E450002=150", L"0E460002=75", L"0E470002=150",
                                                             L"0E480002=65535", L"0E490002=65535", L"0E4A0002=65535"}));
}

TEST_F(SegmentOptimization, DeviceCountLimitsAreAlwaysSentInSafeOrder)
{
    // The new limits are sent once in safe order and then again where they differ from those in
    // force. So 8 and 7 appear twice, while 32 and 0, which are in force, appear once. With a LOW
    // of 9 in force, LOW must go before the HIGH of 7.
    Optimize({L"#2", L"#1", L"#2"});
    EXPECT_EQ(Written(L"0E4B"), (Texts{L"0E4B0001=8", L"0E4B0002=7", L"0E4B0001=8", L"0E4B0002=7"}));
    Optimize({L"#2", L"no such option", L"#2"});
    EXPECT_EQ(Written(L"0E4B"), (Texts{L"0E4B0001=32", L"0E4B0002=0"}));
    Set(0x0E4B0002, 9);
    Optimize({L"#2", L"#2", L"#2"});
    EXPECT_EQ(Written(L"0E4B"), (Texts{L"0E4B0002=7", L"0E4B0001=7", L"0E4B0001=7", L"0E4B0002=7"}));
}

TEST_F(SegmentOptimization, SignalLimitsAreTruncatedAndStayBetweenTheOuterLimits)
{
    struct Case
    {
        double level, lowLow;
        Texts variation;
        const wchar_t *high, *low;
    };
    // Option 2 varies the level by 40 percent: 500 gives 700 and, cut instead of rounded, 299.
    // Results are then held between 1000 and lowLow, so 900 stops at 1000 and 100 is raised to
    // 150. An unknown option applies no variation. With option 1 the percentage is entered; 9.5,
    // 99.5 and nan are refused, and 10 is accepted.
    const Case cases[] = {
        {500, 50, {L"#2"}, L"700", L"299"},
        {900, 50, {L"#2"}, L"1000", L"539"},
        {200, 150, {L"#2"}, L"280", L"150"},
        {100, 150, {L"#2"}, L"150", L"150"},
        {1020, 50, {L"no such option"}, L"1000", L"1000"},
        {100, 0, {L"#1", L"=70"}, L"169", L"30"},
        {100, 0, {L"#1", L"=9.5", L"=99.5", L"=nan", L"=10"}, L"110", L"89"},
    };
    // Limits of 1 differ from all expected ones and lie below them, so each case sends both
    // limits, HIGH first.
    Set(0x0EA90002, 1);
    Set(0x0EA90003, 1);
    for (const Case& test : cases) {
        Set(0x0E3F0003, test.level);
        Set(0x0EA90004, test.lowLow);
        Texts answers = {L"#2", L"#1"};
        answers.insert(answers.end(), test.variation.begin(), test.variation.end());
        Optimize(answers);

        const std::wstring high = L"0EA90002=" + std::wstring(test.high), low = L"0EA90003=" + std::wstring(test.low);
        EXPECT_EQ(Written(L"0EA9"), (Texts{high, low, high, low}));
        // The limits of the device come before all other writes of the run.
        EXPECT_EQ(writes.at(0), high);
        EXPECT_EQ(Written(L"0E4C"), Texts{});
    }
}

TEST_F(SegmentOptimization, OnlyAQuietDeviceGetsTheLowRetransmissionLimit)
{
    // 0.0049 lies just below the bound; the other devices have 0.005 and get no write.
    Set(0x0E3F0005, 0.0049);
    Optimize({L"#2", L"#1", L"#2"});
    EXPECT_EQ(Written(L"0EAB"), Texts{L"0EAB0000=0.01000"});
    EXPECT_EQ(Written(L"0E4E"), Texts{});
}

TEST_F(ModuleMethods, PromptsExpandWellFormedReferencesAndNothingElse)
{
    Set(0x01170003, 19.2);
    GetLanguageSupport().SetText(L"POWER_FEED_A_VOLTAGE_LOW_LIMIT_Label", L"Low %[L]{0}");
    // Index 1 is feed A's LOW limit and index 0 a command record without a numeric value. Index 2
    // names no parameter in the memory and index 3 lies past the list; both must raise an error.
    const ParameterId ids[] = {0x011E0000, 0x01170003, 0x7F000000};
    const auto expand = [&](std::wstring text) {
        ExpandVariableReferences(text, ids, online);
        return text;
    };
    // A null expectation means that the text stays as it is. The label contains a reference of its
    // own, which must survive, as inserted text is not expanded again. Formats that do not fit
    // fall back to the parameter's own text, 19.20 or 000000.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%[L]{1} = %[.1f]{1}, 10 %", L"Low %[L]{0} = 19.2, 10 %"},
        {L"5 % of %[07.3f]{ 1}, %[a %[.0f]{1}", L"5 % of 019.200, %[a 19"},
        {L"%[s]{1} %[n]{1} %[.999f]{1} %[Lf]{1} %[.1f]{0}", L"19.20 19.20 19.20 19.20 000000"},
        {L"%{1} %[]{1} %[L]{x} %[L] {1} %[L]{1", nullptr},
        {L"%[", nullptr},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected ? expected : text);
    EXPECT_NE(ERROR_OF(expand(L"%[L]{2}")), 0);
    EXPECT_NE(ERROR_OF(expand(L"%[L]{3}")), 0);
}

} // namespace
