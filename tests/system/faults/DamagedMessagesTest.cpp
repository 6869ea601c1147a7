// Documents from a channel, a frame or a control that are not what they should be.
#include "tests/support/TempFolder.h"
#include "tests/system/faults/Damage.h"
#include "tests/system/faults/Session.h"

namespace {

// Damages XML on its way into the DTM, be it a channel's response or a document from the frame or
// a control, and fails if unreadable input is reported as a success. DamagedResponse draws a
// conversation, holds it once undisturbed to count its requests, and holds it again with one
// response altered. DamagedRequest lists its ways in as entrances with a good document for each,
// which PassDamaged passes whole at first and damaged in the rounds. Where success cannot be told,
// the functions return nothing, and the tests count that neither as success nor as failure.
constexpr size_t kRounds = 300;
constexpr int kPrint = 7;
constexpr int kAbout = 10;

// The DTM passes some documents on as they came, and the fixture would take their damage for our own bad texts.
void AllowEchoes(CFrame& frame, CDiagnosisClient& client)
{
    frame.Events().inspector = client.notifications.inspector = nullptr;
}

// Work that talks to the module. It returns whether it reported success; some reports nothing of the kind.
struct Conversation
{
    const char* name;
    // How often it has its turn: those with many requests seldom.
    size_t percent;
    std::optional<bool> (*hold)(Session&);
};

std::optional<bool> Command(Session& session, EUICommand command, std::wstring_view data = {})
{
    session.client->Execute(command, data);
    session.client->AwaitIdle();
    return std::nullopt;
}

std::optional<bool> ApplyAnotherLimit(Session& session)
{
    const Address address = SegmentAt(1, segment::VoltageLimits)[limit::High];
    // Has to differ from what the module holds, or the check after Apply would pass without a
    // download: 29 becomes 28, anything else becomes 29.
    const double value = session.module->Get(address) == 29 ? 28 : 29;
    session.client->Edit(kSegment1VoltageHigh, std::to_wstring(value));
    const bool success = session.client->Apply() == L"Success";
    EXPECT_TRUE(!success || session.module->Get(address) == value);
    return success;
}

// The connection has to be built up again for the download, which brings the requests for
// connecting within reach of the damage.
std::optional<bool> Reconnect(Session& session)
{
    session.channel->AbortConnection();
    PumpUntil([&] { return session.channel->IsIdle(); }, kPatience);
    return ApplyAnotherLimit(session);
}

// The percentages have to add up to 100, as they do here; with less, ChooseConversation could run
// past the end of the table.
constexpr Conversation kConversations[] = {
    {"download", 30, ApplyAnotherLimit},
    {"new connection", 35, Reconnect},
    {"identification", 5, [](Session& session) { return Command(session, EUICommand::eSmIdentify); }},
    {"one parameter", 17,
     [](Session& session) {
         return Command(session, EUICommand::eReadParameter, std::to_wstring(kSegment1VoltageHigh));
     }},
    {"segment page", 5, [](Session& session) { return std::optional(session.client->Refresh(2)); }},
    {"device page", 4, [](Session& session) { return std::optional(session.client->Refresh(2, 4)); }},
    {"bus information", 3, [](Session& session) { return Command(session, EUICommand::eReadBusInformation); }},
    {"upload", 1, [](Session& session) { return std::optional(session.frame.Upload()); }},
};

// Walks the table, taking each share off the lot until the rest fits. A lot of 70 loses 30 and 35,
// then 5 for the identification, and the 0 left falls to "one parameter", which owns 70 to 86.
const Conversation& ChooseConversation(Round& round)
{
    const Conversation* chosen = kConversations;
    for (size_t lot = round.Below(100); lot >= chosen->percent; ++chosen)
        lot -= chosen->percent;
    return *chosen;
}

using DamagedResponse = InShares<testing::Test>;
INSTANTIATE_IN_SHARES(DamagedResponse, 10);

TEST_P(DamagedResponse, GivesAnErrorOrAResultAndTheNextOneIsHeard)
{
    Session session;
    session.GoOnline();
    session.client->TakeOverDeviceValues();
    AllowEchoes(session.frame, *session.client);

    Rounds(kRounds, GetParam()).Run([&](Round& round) {
        const Conversation& conversation = ChooseConversation(round);
        // Undisturbed first. That mends what the last round did, and tells how many requests there are.
        session.Settle();
        // Only an outright failure stops the test here; a conversation that cannot tell passes.
        ASSERT_NE(conversation.hold(session), false) << testing::PrintToString(session.events.Of(L"OnErrorMessage"));
        ASSERT_GT(session.channel->RequestCount(), 0u) << conversation.name;
        // An index into the requests of the undisturbed run, on the understanding that the second
        // run sends them in the same order.
        const size_t struck = round.Below(session.channel->RequestCount());

        session.Settle();
        bool unreadable = false;
        bool misleading = false;
        // Called when the struck response is due, so the damage can only be chosen and announced
        // then.
        const auto damage = [&](const Request& request, std::wstring response) {
            const Damaged damaged = DamageXml(std::move(response), round);
            round.Announce(conversation.name + (", " + Narrow(request.service)) + ' ' + std::to_string(struck) + ", " +
                           damaged.how);
            // The module's tag is an ornament: an upload goes on without it.
            unreadable = damaged.unreadable && request.service != L"SmIdentifyRequest";
            // A connect response misleads however it is damaged, an initiate response only if it
            // can still be read, because the DTM may then have gone on with a wrong value.
            misleading = request.service == L"ConnectRequest" ||
                         (request.service == L"FmsInitiateRequest" && !damaged.unreadable);
            return damaged.text;
        };
        session.channel->Inject({.kind = EFault::Alter, .number = struck, .alter = damage});
        // The order of the operands matters: holding the conversation is what sets unreadable.
        // Swapped, unreadable would still be false, and the conversation would never be held.
        EXPECT_FALSE(conversation.hold(session).value_or(false) && unreadable) << "success was reported";
        // The fault refers to this round's variables through the lambda and must not outlive them.
        session.channel->ClearFaults();
        if (!unreadable) {
            // A readable response may have put odd values into the DTM, which then has to lay out,
            // show and save them.
            session.client->Layout();
            session.client->View(2);
            session.frame.Save();
        }
        // With a wrong reference, or none, the DTM reports errors until the user connects anew.
        if (misleading) {
            session.frame.ReleaseCommunication();
            session.Settle();
            session.GoOnline();
        }
    });
    ExpectLoads(session.frame.Save());
}

// A way into the DTM for a document. `pass` returns whether the DTM took it; some ways have no answer.
struct Entrance
{
    const char* name;
    std::wstring document;
    std::function<std::optional<bool>(const std::wstring&)> pass;
};

class DamagedRequest : public InShares<OnlineDtm>
{
protected:
    std::vector<Entrance> FrameEntrances()
    {
        IDtm* const dtm = frame.Dtm();
        // Makes a way in for a method that answers with a text: the document is the first argument
        // after the name, the extra ones follow, and an empty answer counts as a refusal.
        const auto forText = [dtm](auto method, auto... more) {
            return [=](const std::wstring& text) { return !CallForText(dtm, method, text, more...).empty(); };
        };
        // Serves both InitNew and Config: each entrance damages one of the two documents and
        // leaves the other whole. It works in a frame of its own, so the fixture's DTM keeps its
        // data.
        const auto initialize = [](const std::wstring& type, const std::wstring& user) {
            CFrame other;
            other.Enable();
            if (!CallForFlag(other.Dtm(), &IDtm::InitNew, type) || !CallForFlag(other.Dtm(), &IDtm::Config, user))
                return false;
            ExpectLoads(other.Save());
            return true;
        };
        const std::wstring type = frame.InitDocument(L"T563Z");
        const std::wstring user = UserInformation(L"maintenance");
        const auto setParameters = [this](const std::wstring& text) {
            CFrame other;
            other.Open(frame.SavedDataSet());
            const bool taken = CallForFlag(other.Dtm(), &IDtmParameter::SetParameters, L"FDT", text);
            // A refusal has to be complete: the data set must equal the one that was opened, even
            // if part of the document had been read by then.
            EXPECT_TRUE(taken || other.Save() == frame.SavedDataSet()) << "refused, but not without effect";
            ExpectLoads(other.Save());
            return taken;
        };
        return {
            {"InitNew", type, [=](const std::wstring& text) { return initialize(text, user); }},
            {"Config", user, [=](const std::wstring& text) { return initialize(type, text); }},
            {"SetParameters", CallForText(dtm, &IDtmParameter::GetParameters, L"FDT"), setParameters},
            {"GetFunctions", L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='runtime'/>",
             forText(&IDtm::GetFunctions)},
            {"GetActiveXGuid", FunctionCall(kAbout), forText(&IDtmActiveXInformation::GetActiveXGuid)},
            {"GetDocumentation", FunctionCall(kPrint),
             [=, this](const std::wstring& text) {
                 // An intact print call comes first, so that the document under test is the only
                 // thing that can be wrong when the documentation is asked for.
                 CallForFlag(dtm, &IDtm::InvokeFunctionRequest, L"print", FunctionCall(kPrint));
                 events.Await(L"OnPrint");
                 return forText(&IDtmDocumentation::GetDocumentation)(text);
             }},
            {"InvokeFunctionRequest", FunctionCall(kPrint),
             [=, this](const std::wstring& text) {
                 const bool taken = CallForFlag(dtm, &IDtm::InvokeFunctionRequest, L"print", text);
                 client->AwaitIdle();
                 CallForText(dtm, &IDtmDocumentation::GetDocumentation, FunctionCall(kPrint));
                 return taken;
             }},
            {"GetDeviceIdentificationInformation", type,
             forText(&IDtmInformation2::GetDeviceIdentificationInformation, L"036D1691-387B-11D4-86E1-00E0987270B9")},
        };
    }

    std::vector<Entrance> ControlEntrances()
    {
        using enum EUICommand;
        // For commands without a sign of success, the rounds only show that the DTM survives the
        // document and becomes idle again.
        const auto command = [this](EUICommand code, std::function<bool()> succeeded = {}) {
            return [=, this](const std::wstring& text) {
                client->Execute(code, text);
                client->AwaitIdle();
                return succeeded ? std::optional(succeeded()) : std::nullopt;
            };
        };
        const auto notified = [this](ENotification kind) {
            return [=, this] { return !client->Notified(kind).empty(); };
        };
        const auto written = [this] { return !Writes().empty(); };
        const auto exported = [this] {
            return Parse(client->Await(ENotification::ExportFinished)).Root().Attribute(L"result") == L"1";
        };
        const auto viewData = [this](LONG viewType) {
            return [=, this](const std::wstring& text) {
                const std::wstring view = CallForText(frame.Dtm(), &IParameterAccess::GetViewData, viewType, text);
                return !view.empty() && !Parse(view).Root().Children().empty();
            };
        };
        const std::wstring page = L"<ViewDescription blockIndex='2' deviceIndex='4' dataMode='0'/>";
        return {
            {"page", page, viewData(CDiagnosisClient::kOnlineView)},
            {"controls", L"<ListOfControls><Control tag='38010882'/></ListOfControls>", viewData(1)},
            {"refresh", page, command(eViewRequest, notified(ENotification::ViewRefreshFinished))},
            {"export", L"<Export filename='export.xml' reason='test'/>", command(eExport, exported)},
            {"button", L"<EditSession eventType='Reset' paramID='35520512'/>", command(eEditSessionEvent, written)},
            {"monitor", L"<MonitorOnly checked='1' block='2'/>", command(eMonitorOnly)},
            {"find tag", L"<SmQueryFB tag='A' elementID='1'/>",
             command(eSmFindTag, notified(ENotification::SmFindTagResponse))},
            {"dictionary", L"<FmsGetOdRequest vfdTag='A' allAttribute='1' bStartFlag='0' index='400'/>",
             command(eFmsGetOd)},
            {"documentation", L"<UserDocumentation functionId='3'><DocumentationData/></UserDocumentation>",
             command(eUserDocumentation)},
            {"method response",
             L"<MethodPage><Response clicked='ok'><Value tag='1' value='29'/></Response></MethodPage>",
             [this](const std::wstring& text) { return AnswerMethod(text); }},
        };
    }

    // The start page gets a good answer, so the damaged response meets the page after it.
    // Cancelling, and answering the pages that still come, brings the method to its end before the
    // next round. Whether the response was taken is not judged.
    std::optional<bool> AnswerMethod(const std::wstring& response)
    {
        client->StartMethod(L"m_sys_alarm_optimization");
        client->NextMethodPage();
        client->AnswerMethod();
        client->NextMethodPage();
        VARIANT_BOOL done = VARIANT_FALSE;
        ComPtr<IMethodInteraction>(frame.Dtm())->SetMethodResponse(ToBstr(response), &done);
        CallForFlag(frame.Dtm(), &IMethodInteraction::CancelMethod, 0);
        while (client->NextMethodPage())
            client->AnswerMethod(L"cancel");
        return std::nullopt;
    }

    // A failed HRESULT is a refusal like any other.
    static std::optional<bool> Pass(const Entrance& entrance, const std::wstring& text)
    try {
        return entrance.pass(text);
    } catch (const _com_error&) {
        return false;
    }

    void PassDamaged(const std::vector<Entrance>& entrances)
    {
        AllowEchoes(frame, *client);
        // The name of an export file may come out as anything.
        const TempFolder folder;
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        for (const Entrance& entrance : entrances) {
            Settle();
            // A good document must not be refused, or the refusals in the rounds would prove
            // nothing about the damage.
            EXPECT_NE(Pass(entrance, entrance.document), false) << entrance.name;
        }

        Rounds(kRounds, GetParam()).Run([&](Round& round) {
            const Entrance& entrance = round.TurnIn(entrances);
            const Damaged damaged = DamageXml(entrance.document, round);
            round.Announce(entrance.name + (", " + damaged.how));
            Settle();
            // Pass stands first in the condition, or readable documents would never be passed at
            // all.
            EXPECT_FALSE(Pass(entrance, damaged.text).value_or(false) && damaged.unreadable) << "it was taken";
        });
        // Has to happen before the temporary folder goes out of scope, as Windows does not delete
        // a process's current directory.
        std::filesystem::current_path(before);
        EXPECT_TRUE(client->Refresh(1));
        ExpectLoads(frame.Save());
    }
};

INSTANTIATE_IN_SHARES(DamagedRequest, 2);

TEST_P(DamagedRequest, OfAFrameIsRefusedOrCarriedOut)
{
    // The SetParameters entrance opens SavedDataSet() and compares with it, so there has to be a
    // saved one.
    frame.Save();
    PassDamaged(FrameEntrances());
}

TEST_P(DamagedRequest, OfAControlIsRefusedOrCarriedOut)
{
    PassDamaged(ControlEntrances());
}

} // namespace
