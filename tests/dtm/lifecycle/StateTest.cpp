#include "base/xml/XmlLoader.h"
#include "tests/dtm/lifecycle/TestDtm.h"

namespace {

using enum EDtmState;

struct Observer : IStateObserver
{
    std::function<void(EDtmState, EDtmState)> react;
    void OnStateChanged(EDtmState from, EDtmState to, std::wstring_view) override { react(from, to); }
};

TEST(StateMachine, RefusesWhatIsNotInTheTableUnlessForced)
{
    CDTMStateMachine machine;
    const CBaseException error = GuardKeep([&] { machine.SetState(NewEnabled); });
    EXPECT_EQ(ErrorNumber(error), 518);
    EXPECT_EQ(error.GetDetails(), L"Up -> NewEnabled");
    EXPECT_EQ(ERROR_OF(machine.SetState(Up)), 518);
    machine.SetState(NewEnabled, true);
    EXPECT_EQ(machine.GetState(), NewEnabled);
    EXPECT_EQ(GetStateName(EDtmState{12}), L"?Unknown State?");
    EXPECT_EQ(GetConditionName(ECondition{58}), L"? Unknown Condition ?");
}

TEST(StateMachine, ObserversRunInOrderMayFailAndMayChangeTheStateAgain)
{
    CDTMStateMachine machine;
    machine.SetState(Running, true);
    Texts heard;
    Observer failing, any, narrow, chaining;
    failing.react = [](auto, auto) { throw 1; };
    any.react = [&](auto from, auto) { heard.push_back(L"any from " + std::wstring(GetStateName(from))); };
    narrow.react = [&](auto, auto) { heard.push_back(L"narrow"); };
    chaining.react = [&](auto, auto) { machine.SetState(Configured); };
    CStateTracker& tracker = machine.GetStateTracker();
    tracker.Register(Configured, failing);
    const uint32_t id = tracker.Register(Configured, any);
    tracker.RegisterTransition(CommunicationSet, Configured, narrow);
    tracker.Register(CommunicationSet, chaining);

    machine.SetState(Configured);
    machine.SetState(CommunicationSet);
    tracker.Unregister(id);
    machine.SetState(CommunicationSet);
    EXPECT_EQ(heard, (Texts{L"any from Running", L"any from CommunicationSet", L"narrow", L"narrow"}));
}

TEST_F(TestDtm, RefusedCallIsFalseAndLoggedWithItsState)
{
    device->_PersistInitNew();
    EXPECT_FALSE(Flag(&CDTMBase::_Config, ToBstr(host::UserInformation(L"operator"))));
    EXPECT_EQ(log.Entries().back().details, L"IDtm::Config [State:NewCreated]");
    EXPECT_EQ(device->_Config(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Dtm().GetStatus().GetState(), NewCreated);
}

TEST_F(ConfiguredDtm, DeviceThatRefusesTheChannelStaysConfigured)
{
    device->acceptsCommunication = false;
    EXPECT_FALSE(Flag(&CDTMBase::_SetCommunication, nullptr));
    EXPECT_EQ(Dtm().GetStatus().GetState(), Configured);
}

TEST_F(ConfiguredDtm, BusyDtmIsNeitherReleasedNorDeleted)
{
    Dtm().GetStatus().SetBusy(true);
    EXPECT_FALSE(Flag(&CDTMBase::_PrepareToRelease));
    EXPECT_FALSE(Flag(&CDTMBase::_PrepareToDelete));
    Dtm().GetStatus().SetBusy(false);
    EXPECT_TRUE(Flag(&CDTMBase::_PrepareToDelete));
    EXPECT_TRUE(Flag(&CDTMBase::_PrepareToRelease));
    EXPECT_EQ(events.Lines(), Texts{}) << "a deleted data set is not saved, and the end is announced later";
    events.Await(L"OnPreparedToRelease");
    EXPECT_EQ(device->_PersistInitNew(), E_FAIL);
}

TEST_F(ConfiguredDtm, OldFrameHearsOnlyOfConnectionsMadeAndLost)
{
    for (const EDtmState state : {CommunicationSet, GoingOnline, CommunicationSet, GoingOnline, Online, GoingOffline,
                                  CommunicationSet, GoingOnline, Online, CommunicationSet, Configured})
        Dtm().GetStatus().SetState(state);
    EXPECT_EQ(events.Of(L"OnOnlineStateChanged"), (Texts{L"1", L"0", L"1", L"0"}));
    EXPECT_EQ(events.Lines().size(), 4u);
}

TEST_F(ConfiguredDtm, NewerFrameGetsEachTransitionWithItsErrorAndForbidsCallsByState)
{
    CDTMStatus& status = Dtm().GetStatus();
    status.SetFdtVersion(FdtVersionId::Fdt121);
    status.SetState(CommunicationSet);
    status.SetState(GoingOnline);
    status.SetState(
        CommunicationSet, false,
        L"<FDT><CommunicationError xmlns='x-schema:FDTDataTypesSchema.xml' communicationError='abort'/></FDT>");
    const Texts documents = events.Of(L"OnStateChanged");
    ASSERT_EQ(documents.size(), 2u);
    const auto parts = GetXMLLoader().LoadFromString(documents[1]).Select(L"//DtmStateTransition").Children();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].Attribute(L"fdt:dtmStateMachine"), L"goingOnline");
    EXPECT_EQ(parts[1].Attribute(L"fdt:dtmStateMachine"), L"communicationSet");
    EXPECT_EQ(parts[2].Attribute(L"communicationError"), L"abort");

    status.SetState(Destroyed, true);
    events.Clear();
    EXPECT_FALSE(Dtm().GetContainerServices().LockDataSet());
    EXPECT_EQ(events.Lines(), Texts{});
}

} // namespace
