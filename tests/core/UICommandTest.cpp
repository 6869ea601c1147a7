// The commands of the user interfaces, from the queue through the worker to a simulated module.
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "core/UICommandQueue.h"
#include "device/KWZFFDeviceModel.h"
#include "device/description/Identifiers.h"
#include "host/simulator/module/Plant.h"
#include "model/ff/businfo/FFBusInfoBuilder.h"
#include "model/ff/cff/CffExtractor.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/VirtualMemory.h"
#include "platform/threads/Wait.h"
#include "tests/support/H1Bench.h"

#include <gtest/gtest.h>

namespace {

using enum EUICommand;
using enum ENotification;

constexpr ParameterId kFeedAHighHigh = System::kFeedALimits.WithMember(1);
// Two different numbers, so the recorded list shows which action ran and in which order.
constexpr uint32_t kPreEditMethod = 8, kPostEditMethod = 9;

// Joins the whole chain from the command queue to the simulated module, and is itself the executor
// of the edit actions, so that it can record them instead of running a method.
class UICommands : public testing::Test, public H1Bench, public IEditActionExecutor
{
protected:
    UICommands() : H1Bench(host::MakePlant())
    {
        cff.Parse(MakeAbsolutePath(L"CFF\\T563Z.cff"));
        // The capabilities are handed over as a pointer, so the file is parsed first and cff has
        // to outlive its use by the model. The resource block is set up only after the model has
        // its services.
        model.Initialize({.dtm = dtm, .h1Access = h1, .capabilities = &cff}, false);
        model.InitializeResourceBlock();
    }
    ~UICommands() override
    {
        // The processor, the queue and the recorded actions are declared after the worker and so
        // are destroyed before it. The worker must have ended by then, or a request still running
        // would use them.
        worker.Close();
        worker.AwaitEnd(kPatience);
        // The texts are shared by the whole program, so one set by a test would otherwise show up
        // in the next.
        GetLanguageSupport().Clear();
    }

    // The description gives no parameter an action that goes with editing it, so the test does.
    void GiveEditActions(ParameterId id)
    {
        // Both memories get the actions. When an offline page runs none, it is therefore not for
        // want of an action.
        for (const EMemoryId memory : {EMemoryId::Offline, EMemoryId::Online}) {
            CPrimitiveParameter& parameter = model.GetParameters().GetMemory(memory).GetPrimitiveParameter(id);
            parameter.SetPreEditAction(kPreEditMethod, this);
            parameter.SetPostEditAction(kPostEditMethod, this);
        }
    }

    ECommandAnswer Send(EViewType view, EUICommand code, std::wstring data)
    {
        return commands.ExecuteCommand({view, code, std::move(data)});
    }

    // Waits until the worker has carried out what was queued before.
    void AwaitWorker()
    {
        // Reset before the marker request is queued. In the other order the worker could set the
        // flag first and the reset would wipe it out, leaving the wait to time out.
        reached = false;
        ASSERT_TRUE(worker.QueueRequest({.action = [this] { reached = true; }}));
        // Waits by pumping, so calls and messages for this thread are still served while the
        // worker finishes.
        ASSERT_TRUE(PumpUntil([this] { return reached.load(); }, kPatience));
    }

    // The edit-action notifications since the last call, in their order.
    Texts EditActionNotifications()
    {
        Texts kinds;
        for (const CFakeDtm::Notification& notification : dtm.Notifications()) {
            if (notification.kind == EditActionStarted)
                kinds.push_back(L"started");
            else if (notification.kind == EditActionFinished)
                kinds.push_back(L"finished");
        }
        // Forgets all kinds of notifications, not just the two that were collected, so the next
        // call sees only what came after this one.
        dtm.Forget();
        return kinds;
    }

    bool Execute(uint32_t actionId, std::wstring_view) override
    {
        actions.push_back(actionId);
        return true;
    }

    // The cast is unchecked and holds because the bench was built from host::MakePlant. It gives
    // access to the module's own values, past the bus.
    host::CModule& module = static_cast<host::CModule&>(*device);
    CCffExtractor cff;
    CKWZFFDeviceModel model;
    // The order of these members matters: each takes references to ones declared above it, and
    // they are destroyed in reverse.
    CCommandWorker worker{&provider};
    CFFBusInfoBuilder busInformation;
    CDeviceIdentity identity{dtm, model};
    CTransfers transfers{dtm, model, worker, identity};
    CStandardPrint print{dtm, model, worker};
    CUICommandProcessor processor{dtm, model, busInformation, identity, transfers};
    CUICommandQueue commands{dtm, model, worker, processor, identity, transfers, print};
    std::vector<uint32_t> actions;
    // Set on the worker's thread and polled on the test's, hence atomic.
    std::atomic<bool> reached = false;
};

TEST_F(UICommands, RefusedViewRequestCarriesItsReasonWhole)
{
    // Contains an apostrophe, an ampersand, quotation marks and angle brackets, each of which
    // could break the XML answer if it were inserted as it is.
    const std::wstring reason = L"The module's identity & \"revision\" <differ>";
    GetLanguageSupport().SetText(L"CYCLIC_READING_CANCELED_BECAUSE_ERROR", reason);
    // Revision 4 does not match the 2 that this edition expects, which makes the reading fail.
    module.Set(host::ResourceAt(host::resource::DeviceRevision), 4);
    const std::wstring id = CConversions::to_string(kFeedAHighHigh.value);
    // Goes to the processor directly on the worker's thread, without the queue, so the refusal
    // comes from the processing itself.
    OnWorker([&] { processor.ProcessUICommand({EViewType::Online, eReadParameter, id}); });
    const Texts refused = dtm.Notified(ViewRefreshFailed);
    ASSERT_EQ(refused.size(), 1u);
    CXMLNode answer;
    // A reason that was not escaped would make this parse throw. The message then shows the raw
    // answer.
    ASSERT_NO_THROW(answer = GetXMLLoader().LoadFromString(refused[0]).Root()) << refused[0];
    EXPECT_EQ(answer.Name(), L"ViewDescription");
    EXPECT_EQ(answer.Attribute(L"result"), L"0");
    EXPECT_EQ(answer.Attribute(L"errorMessage"), reason);
}

TEST_F(UICommands, EveryEditActionPageIsClosedOnceWhateverBecomesOfTheAction)
{
    struct Case
    {
        const char* what;
        EViewType view;
        EDtmState state;
        int deviceRevision; // this edition's is 2
        // Whether the two actions are expected to run. The started and finished notifications are
        // expected either way.
        bool runs;
    };
    // The first case is the only one in which everything fits. Each of the others changes one
    // condition: the view, the state or the module's revision.
    const Case cases[] = {
        {"online page", EViewType::Online, EDtmState::CommunicationSet, 2, true},
        {"offline page", EViewType::Offline, EDtmState::CommunicationSet, 2, false},
        {"without communication", EViewType::Online, EDtmState::Configured, 2, false},
        {"another module", EViewType::Online, EDtmState::CommunicationSet, 4, false},
    };
    GiveEditActions(kFeedAHighHigh);
    const std::wstring controls =
        L"<ListOfControls><Control tag='" + CConversions::to_string(kFeedAHighHigh.value) + L"'/></ListOfControls>";
    // The two commands carry different data: the one before editing brings a list of controls as
    // XML, the one after it just the parameter's number.
    const std::pair<EUICommand, std::wstring> requests[] = {
        {ePreEditActionDeviceDisconnect, controls},
        {ePostEditActionDeviceDisconnect, CConversions::to_string(kFeedAHighHigh.value)},
    };
    for (const Case& test : cases) {
        dtm.state = test.state;
        module.Set(host::ResourceAt(host::resource::DeviceRevision), test.deviceRevision);
        actions.clear();
        for (const auto& [code, data] : requests) {
            // Accepted means only that the command was queued. Whether the action may run is
            // decided later on the worker, so the answer is the same in all four cases.
            EXPECT_EQ(Send(test.view, code, data), ECommandAnswer::Accepted) << test.what;
            AwaitWorker();
            EXPECT_EQ(EditActionNotifications(), (Texts{L"started", L"finished"})) << test.what;
        }
        // Compared after both commands, so a runnable case must give 8 and then 9, and the others
        // an empty list.
        EXPECT_EQ(actions, test.runs ? (std::vector{kPreEditMethod, kPostEditMethod}) : std::vector<uint32_t>{})
            << test.what;
    }

    // One that the worker no longer takes.
    worker.Close();
    // The command is refused, but the page still has to be closed. Nothing is awaited here, so
    // both notifications must have been sent by the time Send returns.
    EXPECT_EQ(Send(EViewType::Online, ePostEditActionDeviceDisconnect, requests[1].second), ECommandAnswer::Refused);
    EXPECT_EQ(EditActionNotifications(), (Texts{L"started", L"finished"}));
}

} // namespace
