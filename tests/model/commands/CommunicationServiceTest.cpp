/*
 * Checks which commands the communication service sends, in which order, and what the user and the
 * caller learn when one fails. The fixture's device answers from its replies, fails and refuses
 * sets and logs each transfer in traffic, as R with the number or W with number and bytes. The
 * optimizer remembers which reads are already covered, and failures or refusals make it forget.
 * The last test asks it from several threads at once.
 */
#include "model/methods/IOperations.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ModelFixture.h"

#include <thread>

namespace {

// Writes each action into the device's traffic, so that the order shows.
struct ActionRecorder : IOperations
{
    // Holds a reference to the caller's list, which has to outlive the recorder.
    explicit ActionRecorder(Texts& traffic) : traffic(traffic) {}

    bool ExecuteMethod(uint32_t id, std::wstring_view) override
    {
        // The entry is made before the result is known, so a failing action shows in the traffic
        // as well.
        traffic.push_back(L"action " + std::to_wstring(id));
        return id != failing;
    }
    bool ExecuteMethodByName(std::wstring_view, std::wstring_view) override { return false; }
    bool CancelMethod() override { return false; }
    bool SetResponse(std::wstring_view) override { return false; }
    bool CanCancelImmediately() const override { return true; }
    bool IsMethodRunning() const override { return false; }
    IMethod* GetMethod(uint32_t) const override { return nullptr; }
    IMethod* GetMethodByName(std::wstring_view) const override { return nullptr; }

    Texts& traffic;
    // Identifier of the action that is to fail. With 0 all of the actions used below succeed.
    uint32_t failing = 0;
};

class Communication : public ModelFixture
{
protected:
    static constexpr ParameterId kRecord = 50;

    Communication()
    {
        // These short texts let the tests tell by the message which failure was reported. %s
        // receives the label of the parameter and %d its identifier.
        GetLanguageSupport().SetText(L"COMMUNICATION_SERVICE_ERROR_READING_PARAM", L"reading %s");
        GetLanguageSupport().SetText(L"ERROR_WRITING_PARAM", L"writing %s");
        GetLanguageSupport().SetText(L"COMMUNICATION_SERVICE_PARAM_NOT_EXIST", L"no %d");
    }

    CPrimitiveParameter& Online(ParameterId id) { return online.GetPrimitiveParameter(id); }

    ICommunicationOptimizer& optimizer = *device.GetCommunicationOptimizer();
};

TEST_F(Communication, RequestsReadAndWriteParametersAndWholeRecords)
{
    device.AddCommands(kRecord, {{kCount}, {kMode}});
    // The record's reply splits into 0007 for the count and 01 for the mode. The later write of
    // the record sends the same bytes back, which shows that both were stored.
    device.replies = {{kRecord, L"000701"}, {kVoltage, L"41FC0000"}};

    EXPECT_TRUE(device.HandleCommunicationRequest({ETransferKind::Read, kVoltage}));
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo),
              (Texts{L"<DTMInfo isCommunicating='1' />", L"<DTMInfo isCommunicating='0' />"}));
    EXPECT_TRUE(device.HandleCommunicationRequest({ETransferKind::Read, kRecord}));
    EXPECT_TRUE(device.HandleCommunicationRequest({ETransferKind::Write, kRecord}));
    // A kind that is neither read nor write gives false and a log entry, and nothing is sent.
    EXPECT_FALSE(device.HandleCommunicationRequest({ETransferKind{2}, kRecord}));

    EXPECT_EQ(device.traffic, (Texts{L"R2", L"R50", L"W50=000701"}));
    EXPECT_EQ(Get(online, kVoltage), L"31.50");
    EXPECT_EQ(log.Messages(), Texts{L"Unknown request"});
}

TEST_F(Communication, HandlingAndVisibilityDecideWhatTravels)
{
    Online(kCount).SetHandling(EHandling::Read);
    Online(kVoltage).SetHandling(EHandling::Write);
    Online(kMode).SetHandling(EHandling::None);
    Online(kFlags).SetVisible(false);
    for (const ParameterId id : {kCount, kVoltage, kMode, kFlags}) {
        // A transfer that handling or visibility rules out counts as success, so callers need not
        // check either beforehand.
        EXPECT_TRUE(device.ReadParameter(id));
        EXPECT_TRUE(device.WriteParameter(id, true));
    }
    EXPECT_EQ(device.traffic, (Texts{L"R1", L"W2=00000000"}));
}

TEST_F(Communication, FailuresAreShownToTheUserAndRaised)
{
    // This parameter has no command. Reading it succeeds without any traffic, while writing it is
    // an error.
    CParameterFactory(online, nullptr).CreateNumericParameter(10, L"LOCAL", EValueType::EUInt8)->SetLabel(L"Local");
    EXPECT_TRUE(device.ReadParameter(10));
    EXPECT_NE(ERROR_OF(device.WriteParameter(10, true)), 0);
    EXPECT_NE(ERROR_OF(device.ReadParameter(kUnknown)), 0);

    device.fails = {kVoltage};
    // Asking has an effect: a true answer marks the read as under way. Without this call the last
    // check of the test would hold even if the failure reset nothing.
    ASSERT_TRUE(optimizer.NeedsRead(kCount));
    EXPECT_EQ(GuardKeep([&] { device.ReadParameter(kVoltage); }).GetMessage(),
              L"Error during communication with synchronizer!");

    EXPECT_EQ(dtm.Errors(),
              (Texts{L"writing ##Local", L"no 99", L"##DEVICE_COMMUNICATION_ERROR", L"reading ##Voltage"}));
    // The end of communication is announced even when the transfer raised an error.
    EXPECT_EQ(dtm.Notified(ENotification::DtmInfo).back(), L"<DTMInfo isCommunicating='0' />");
    EXPECT_TRUE(optimizer.NeedsRead(kCount));
}

TEST_F(Communication, RefusalIsTheResultAndDoesNotBlockLaterReads)
{
    device.AddCommands(kRecord, {{kCount}, {kMode}});
    device.refuses = {kRecord, kCount};
    // The record contains kMode, so once the record is to be read, kMode needs no read of its own.
    ASSERT_TRUE(optimizer.NeedsRead(kRecord));
    EXPECT_FALSE(optimizer.NeedsRead(kMode));

    EXPECT_FALSE(device.ReadParameter(kRecord));
    EXPECT_FALSE(device.WriteParameter(kCount, true));
    // If the refused record still counted as read, kMode would never be fetched.
    EXPECT_TRUE(optimizer.NeedsRead(kMode));
}

TEST_F(Communication, DependentsAreReadOnceForEachCommandUnlessTheUserHasEditedThem)
{
    CParameterFactory factory(online, nullptr);
    device.AddCommands(kRecord, {{10}, {11}});
    for (const uint32_t id : {11, 10}) {
        Online(kCount).AddDependentParameter(*factory.CreateNumericParameter(id, L"MEMBER", EValueType::EUInt8));
        // Both members get the same read command, so that two dependents lead to a single
        // transfer.
        device.GetCommandSelector().AddCommandForParameter(id, CCommandIdentifier(kRecord), ECommandAccess::Read);
    }
    Online(kCount).AddDependentParameter(Online(kMode));
    Online(kCount).AddDependentParameter(Online(kVoltage));
    // The edit is left uncommitted. Reading kMode now would overwrite what the user typed, so R3
    // appears in none of the lists.
    Set(online, kMode, L"1");

    // With false the dependents are left alone, which gives the first W1 without reads after it.
    device.WriteParameter(kCount, false);
    device.WriteParameter(kCount, true);
    EXPECT_EQ(device.traffic, (Texts{L"W1=0000", L"W1=0000", L"R2", L"R50"}));

    device.traffic.clear();
    // Without the optimizer each dependent is read in the order it was added, so the shared
    // command 50 runs twice.
    device.SetCommunicationOptimizer(nullptr);
    device.WriteParameter(kCount, true);
    EXPECT_EQ(device.traffic, (Texts{L"W1=0000", L"R50", L"R50", L"R2"}));
}

TEST_F(Communication, ActionsSurroundTheTransferAndCanPreventIt)
{
    ActionRecorder actions(device.traffic);
    device.SetOperations(&actions);
    Online(kCount).SetPreReadAction(11);
    Online(kCount).SetPostReadAction(12);
    Online(kCount).SetPreWriteAction(13);
    Online(kCount).SetPostWriteAction(14);

    device.ReadParameter(kCount);
    device.WriteParameter(kCount, true);
    actions.failing = 13;
    // The failed action before the write stops everything after it: the traffic ends with action
    // 13, without a second W1 or action 14.
    EXPECT_NE(ERROR_OF(device.WriteParameter(kCount, true)), 0);
    EXPECT_EQ(device.traffic,
              (Texts{L"action 11", L"R1", L"action 12", L"action 13", L"W1=0000", L"action 14", L"action 13"}));
}

// Controls ask for reads on their own threads. Each command is run once, whichever asks first.
TEST_F(Communication, ReadsAskedForOnSeveralThreadsAtOnceAreEachNeededOnce)
{
    // Each command reads a row of parameters.
    constexpr uint32_t kFirst = 100, kCommands = 800, kRow = 50, kFirstItem = 10000;
    for (uint32_t id = kFirst; id < kFirst + kCommands; ++id) {
        std::vector<CTransactionItem> row;
        for (uint32_t item = 0; item < kRow; ++item)
            row.push_back({kFirstItem + id * kRow + item});
        device.AddCommands(id, row);
    }
    for (int round = 0; round < 3; ++round) {
        // Both atomics stand outside the inner block, since the threads use them until they are
        // joined at its end.
        std::atomic<bool> started = false;
        std::atomic<uint32_t> needed = 0;
        {
            std::vector<std::jthread> controls;
            for (int control = 0; control < 4; ++control)
                controls.emplace_back([&] {
                    // The threads wait here for each other, so that they run through the same
                    // identifiers at nearly the same time.
                    while (!started)
                        std::this_thread::yield();
                    // Four threads ask 3200 times in all, and exactly 800 answers may be true.
                    for (uint32_t id = kFirst; id < kFirst + kCommands; ++id)
                        needed += optimizer.NeedsRead(id);
                });
            // Has to come before the block ends. The jthread destructors join, and threads still
            // waiting for the flag would never finish.
            started = true;
        }
        ASSERT_EQ(needed, kCommands) << "round " << round;
        // Makes each command needed again, or the next round would count 0.
        optimizer.Reset();
    }
}

} // namespace
