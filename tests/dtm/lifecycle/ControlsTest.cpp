/*
 * Recording controls are registered with the DTM's UI manager, and the tests compare what they
 * hear, and what the frame's event log receives, when the DTM's status changes. Notifications are
 * delivered later than the call that causes them, so a test sends MethodFinished last and waits
 * for its line, 5001, before it compares. The later tests cover the function list: what is enabled
 * in which state, how a call is accepted or refused, and what the frame gets when its validator
 * rejects the list.
 */
#include "base/xml/XmlLoader.h"
#include "dtm/lifecycle/FunctionCall.h"
#include "tests/dtm/lifecycle/TestDtm.h"

namespace {

// Writes down each UI update as the number of its kind followed by its text. A notification
// without text leaves the bare number, such as 5001.
class CControl : public CComObject<Dual<IDtmActiveXControl, kFdtLibrary>, Dual<IUpdateUI, kHolmiraLibrary>>
{
public:
    host::CEventLog heard;

    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP UpdateUI(LONG kind, VARIANT value) override
    {
        // Reads the string member directly, so an update has to carry a BSTR or nothing.
        heard.Add(std::to_wstring(kind), ToText(value.bstrVal));
        return S_OK;
    }
};

class Controls : public ConfiguredDtm
{
protected:
    std::shared_ptr<CControl> Open(std::wstring_view progId, std::wstring_view invokeId)
    {
        auto control = MakeComObject<CControl>();
        manager.RegisterActiveXControl(progId, invokeId, control.get());
        return control;
    }

    std::wstring Functions(std::wstring_view query)
    {
        // The list is requested for the runtime phase. Each value found ends with a semicolon, so
        // an empty one would still show.
        const std::wstring phase = L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='runtime'/>";
        std::wstring values;
        for (const CXMLNode& node : GetXMLLoader().LoadFromString(functions.GetXML(phase)).SelectAll(query))
            values += node.Text() + L';';
        return values;
    }

    // Both references are bound once, to the device the fixture starts with. After Renew has let
    // that device go they must not be used again.
    CUIManager& manager = Dtm().GetUIManager();
    CFunctionManagerImpl& functions = Dtm().GetFunctionManager();
};

TEST_F(Controls, ChangesOfStatusArePushedOnceAndInOrder)
{
    const auto control = Open(L"A", L"1");
    CDTMStatus& status = Dtm().GetStatus();
    // The second round sets the same values again and must push nothing.
    for (int twice = 0; twice < 2; ++twice) {
        status.SetIsModifiedInDevice(true);
        status.SetIsCommunicating(true);
        status.CanOpenPrivateDialog(true);
    }
    // The finished upload accounts for two updates: modifiedInDevice returns to 0 and dataSetState
    // becomes allDataLoaded.
    Dtm().GetNotification().SignalUploadFinished(L"id", true);
    status.SetState(EDtmState::Online, true);
    // Falling back to CommunicationSet with an error text is shown to controls as Aborted.
    status.SetState(EDtmState::CommunicationSet, false, L"<error/>");
    manager.NotifyAll(ENotification::MethodFinished);
    control->heard.Await(L"5001");
    EXPECT_EQ(control->heard.Of(L"1"),
              (Texts{L"<DTMInfo modifiedInDevice='1' />", L"<DTMInfo isCommunicating='1' />",
                     L"<DTMInfo isPrivateDialogEnabled='1' />", L"<DTMInfo modifiedInDevice='0' />",
                     L"<DTMInfo dataSetState='allDataLoaded' />", L"<DTMInfo state='Online' />",
                     L"<DTMInfo state='Aborted' />"}));
}

TEST_F(Controls, EndWithTheStateThatTheFrameSetFromInsideItsEvent)
{
    Dtm().GetStatus().SetState(EDtmState::Online, true);
    const auto control = Open(L"A", L"1");
    // The frame releases communication while it is still being told about the abort. This inner
    // change must be the last one the control sees: if the outer change were pushed after it, the
    // control would end on Aborted.
    events.listener = [&](const auto&) { Flag(&CDTMBase::_ReleaseCommunication); };
    Dtm().GetStatus().SetState(EDtmState::CommunicationSet, false, L"<error/>");
    // Removed before the next notification, so that the release does not run a second time.
    events.listener = nullptr;
    manager.NotifyAll(ENotification::MethodFinished);
    control->heard.Await(L"5001");
    EXPECT_EQ(control->heard.Of(L"1").back(), L"<DTMInfo state='Configured' />");
}

TEST_F(Controls, AreFoundByProgIdAndLeaveWithOnlyTheirOwnNotifications)
{
    const auto first = Open(L"A", L"first");
    const auto second = Open(L"A", L"second");
    // The part after the dot is taken as function 7 of B. There is no control object behind this
    // entry, so it counts as open but has nothing to notify.
    manager.RegisterActiveXControl(L"B.7=FunctionId", L"Empty", nullptr);
    // A was registered without a function number and is found for any number asked, here 3. B
    // needs its 7, and the case of the name matters.
    EXPECT_TRUE(manager.IsControlOpen(L"A", 3) && manager.IsControlOpen(L"B", 7));
    EXPECT_FALSE(manager.IsControlOpen(L"a") || manager.IsControlOpen(L"B", 6) || manager.IsControlOpen(L"B"));

    events.Clear();
    // Two controls are open under A, and the page goes to the first of them alone.
    manager.NotifyControl(L"A", ENotification::MethodPage, L"page");
    manager.NotifyAll(ENotification::MethodFinished);
    // Unlike the ProgID, the invoke id matches regardless of case, and the frame is told the name
    // as registered. An unknown id raises no event.
    manager.UnregisterActiveXControl(L"EMPTY");
    manager.UnregisterActiveXControl(L"unknown");
    // Waiting for the second control is enough, because the first one is served before it.
    second->heard.Await(L"5001");
    EXPECT_EQ(first->heard.Lines(), (Texts{L"5000 page", L"5001"}));
    EXPECT_EQ(second->heard.Lines(), Texts{L"5001"});
    EXPECT_EQ(events.Lines(), (Texts{L"OnApplicationClosed Empty", L"OnFunctionChanged"}));
}

TEST_F(Controls, CloseRequestsReachTheFrameOnlyAfterTheCall)
{
    EXPECT_TRUE(manager.CloseRequest(L"a"));
    EXPECT_TRUE(Dtm().GetContainerServices().CloseActiveXRequest(L"a", true));
    // Nothing may reach the frame while the call is still running. Both requests arrive once
    // events are awaited.
    EXPECT_EQ(events.Lines(), Texts{});
    EXPECT_EQ(events.Await(L"CloseActiveXControlRequest") + events.Await(L"CloseActiveXControlRequest"), L"aa");
}

TEST_F(Controls, OneThatReleasesTheDtmFromInsideANotificationCausesNoDeadlock)
{
    const auto control = Open(L"A", L"stubborn");
    // A weak pointer watches the old device without keeping it alive.
    const std::weak_ptr<CTestDevice> released = device;
    control->heard.listener = [&](auto) { Renew(); };
    manager.NotifyAll(ENotification::MethodFinished);
    control->heard.Await(L"5001");
    EXPECT_EQ(events.Of(L"CloseActiveXControlRequest"), Texts{L"stubborn"});
    // Messages have to be pumped until the old device is gone; the limit turns a deadlock into a
    // failed check.
    EXPECT_TRUE(PumpUntil([&] { return released.expired(); }, host::kPatience));
    control->AddRef();
    // The count after AddRef and Release is 1, the test's own reference, so the manager has given
    // its reference back.
    EXPECT_EQ(control->Release(), 1u);
}

TEST_F(Controls, FunctionsFollowPhaseCommunicationAndOpenControls)
{
    functions.AddStandardFunction(1, FdtApplicationId::Diagnosis, L"A", ECommunicationMode::Always, true);
    functions.AddActiveXFunction(2, L"Two", L"B", ECommunicationMode::WithCommunication, false);
    functions.AddFunction(3, L"Three", ECommunicationMode::WithoutCommunication, false);
    EXPECT_EQ(ERROR_OF(functions.AddFunction(3, L"Again", ECommunicationMode::Always, false)), 523);
    // The standard function has no label in the list, so two labels stand against three states.
    EXPECT_EQ(Functions(L"//Function/@label"), L"Two;Three;");
    EXPECT_EQ(Functions(L"//Status/@enabled"), L"1;0;1;");

    Open(L"A", L"1");
    Dtm().GetStatus().SetState(EDtmState::CommunicationSet);
    // Function 1 is switched off although its mode is Always, because its control is now open.
    // Functions 2 and 3 swap as communication becomes available.
    EXPECT_EQ(Functions(L"//Status/@enabled"), L"0;1;0;");
    EXPECT_EQ(ERROR_OF(functions.GetFunctionCall(1, true)), 530);
    EXPECT_EQ(ERROR_OF(functions.CheckFunctionAvailable(1, true)), 0);
    EXPECT_EQ(ERROR_OF(functions.CheckFunctionAvailable(2, true)), 530);
    // A request that names no operation phase is refused.
    EXPECT_EQ(ERROR_OF(functions.GetXML(L"<FDT/>")), 526);

    EXPECT_EQ(functions.FindActiveXProgId(functions.GetFunctionCall(2, true)), L"B");
    // Function 2 was added with a ProgID, so asking for a class id fails. Function 3 has no
    // control at all.
    EXPECT_EQ(ERROR_OF(functions.FindActiveXClassId(BuildFunctionCall(2))), 535);
    EXPECT_EQ(ERROR_OF(functions.FindActiveXProgId(BuildFunctionCall(3))), 530);

    CFunctionBase inService(4);
    inService.phases = {FdtOperationPhase::Service};
    EXPECT_FALSE(inService.IsAvailable(FdtOperationPhase::Runtime, EDtmState::Online));
    // Without phase support the list of phases is not applied, so a function meant for service is
    // available.
    EXPECT_TRUE(inService.IsAvailable(FdtOperationPhase::NotSupported, EDtmState::Online));
}

TEST_F(Controls, InvokedFunctionReportsItsEndUnlessTheDeviceWill)
{
    for (const int id : {1, 2, 3})
        functions.AddFunction(id, L"", ECommunicationMode::Always, false);
    functions.AddActiveXFunction(4, L"", L"A", ECommunicationMode::Always, false);
    // The values are dropped; what counts is the request for the runtime phase, made before any
    // call.
    Functions(L"/FDT");
    // Function 1 finishes at once, 2 stays pending, and any other id throws.
    device->invoke = [](int id) { return id == 1 ? EOutcome::Done : id == 2 ? EOutcome::Pending : throw id; };

    std::wstring accepted;
    for (const int id : {1, 2, 3, 4, 5})
        accepted += Flag(&CDTMBase::_InvokeFunctionRequest, ToBstr(std::to_wstring(id)), ToBstr(host::FunctionCall(id)))
                        ? L'y'
                        : L'n';
    EXPECT_EQ(accepted, L"yynnn");
    // Function 1 reports success and 3, which threw, reports failure. Function 2 is accepted
    // without a report because the device still has to finish it; 4 opens a control and 5 does not
    // exist, so both are turned down without an event.
    EXPECT_EQ(events.Of(L"OnInvokedFunctionFinished"), (Texts{L"1 1", L"3 0"}));
}

TEST_F(Controls, FunctionsThatTheFrameCannotReadAreCutDownOrWithheld)
{
    functions.AddStandardFunction(1, FdtApplicationId::Identify, L"A", ECommunicationMode::Always, false);
    const auto get = [&] {
        CBstr document;
        device->_GetFunctions(ToBstr(L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml'/>"), document.Out());
        return document.Text();
    };
    // While standard functions are rejected, the same function must come back as an ordinary one
    // with a label of its own.
    GetXMLLoader().SetValidator([](const CXMLNode& document) { return !document.Select(L"//StandardFunction"); });
    EXPECT_NE(get().find(L"label=\"fdtIdentify\""), std::wstring::npos);
    GetXMLLoader().SetValidator([](const CXMLNode&) { return false; });
    EXPECT_EQ(get(), L"");
    // The loader is shared, so a validator left in place would go on rejecting documents in later
    // tests.
    GetXMLLoader().SetValidator({});
}

} // namespace
