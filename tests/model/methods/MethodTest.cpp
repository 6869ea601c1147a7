/*
 * Runs scripted methods through the method layer and checks what the user interface hears, what
 * the device is sent and what the models hold afterwards. A test registers a body with AddMethod
 * or Run; once executed, the body works through the library and working memory of its method.
 * Pages are answered from the script of the MethodUser, unless a test replaces dtm.onNotify and
 * answers with SetResponse itself. Leaving the body by an exception, as after a cancel, counts as
 * an aborted run. Results are then read from the recorded notifications, pages, log and device
 * traffic.
 */
#include "model/methods/MethodExceptions.h"
#include "model/parameters/FmsBooleanParameter.h"
#include "platform/threads/Apartment.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MethodFixture.h"
#include "tests/support/MethodUser.h"

#include <future>

namespace {

class Methods : public MethodFixture
{
protected:
    // Runs a body for the user interface "UI", and tells whether it reached its end.
    bool Run(const CScriptedMethod::Body& body, bool workingCopy = true)
    {
        bool finished = false;
        // The flag is set after the body returns, so a body left by an exception yields false. The
        // lambda refers to locals of this call, so its method must not be executed again once Run
        // has returned.
        const auto whole = [&](CScriptedMethod& method) {
            body(method);
            finished = true;
        };
        // Every call adds another method named "m", so the identifier, not the name, picks the one
        // just added.
        operations.ExecuteMethod(AddMethod(L"m", whole, workingCopy).GetId(), L"UI");
        return finished;
    }

    // A name that is already taken gives back the existing variable: after 7 "number", asking for
    // 8 "number" returns the variable with identifier 7.
    static CPrimitiveParameter& AddVariable(CScriptedMethod& method, uint32_t id, const wchar_t* name)
    {
        return *CParameterFactory(method.GetLocalVariables(), nullptr)
                    .CreateNumericParameter(id, name, EValueType::EUInt8);
    }

    // Gives the page and end notifications in order as "progId:kind", where a page is 5000 and the
    // end of a run 5001. Kinds below MethodPage are left out, so other traffic to the interface
    // cannot disturb the comparisons.
    Texts Heard() const
    {
        Texts heard;
        for (const auto& notification : dtm.Notifications()) {
            if (notification.kind >= ENotification::MethodPage)
                heard.push_back(notification.progId + L":" + std::to_wstring(static_cast<int>(notification.kind)));
        }
        return heard;
    }

    MethodUser user{dtm, operations};
};

TEST_F(Methods, StartPageGoesToTheCallerAndCanEndTheRun)
{
    int runs = 0;
    CScriptedMethod& method = AddMethod(L"m", [&](auto&) { ++runs; });
    method.SetShowStartScreen(true);
    // The white space around the text is there to be trimmed: the caption expected below is "The
    // title".
    GetLanguageSupport().SetText(L"Title", L" \nThe title\t");

    // One answer per run. The first run is cancelled on its start page, so the body is not
    // reached, yet the call still returns true and the end is still announced.
    user.script = {L"cancel", L"ok"};
    EXPECT_TRUE(operations.ExecuteMethodByName(L"m", L"UI"));
    EXPECT_EQ(runs, 0);
    // Set between the two runs, so the first start page carries the text for missing help and the
    // second one the help itself.
    method.SetHelp(L"Help");
    operations.ExecuteMethodByName(L"m", L"UI");
    EXPECT_EQ(runs, 1);

    EXPECT_EQ(Heard(), (Texts{L"UI:5000", L"UI:5001", L"UI:5000", L"UI:5001"}));
    EXPECT_EQ(user.messages, (Texts{L"##METHOD_START_NO_HELP_AVAILABLE\n\n##METHOD_START_SCREEN_NOTE",
                                    L"##Help\n\n##METHOD_START_SCREEN_NOTE"}));
    EXPECT_EQ(Outline(user.pages[0], L"/MethodPage/UILayoutDescription/ApplicationArea/GenericView[@viewId='1']/*"),
              (Texts{L"FdtCaptionControl controlId=1 label=The title",
                     L"FdtStaticTextControl controlId=2 label= tag=static_control (OverwriteSize controlWidth=400 "
                     L"controlHeight=100)",
                     L"FdtButtonControl controlId=3 label=##METHOD_LABEL_OK tag=ok actionId=0 groupType=1",
                     L"FdtButtonControl controlId=4 label=##METHOD_LABEL_CANCEL tag=cancel actionId=0 groupType=1"}));
    EXPECT_EQ(Select(user.pages[0], L"//Response/@clicked"), Texts{L"ok"});
}

// An empty caller makes the run an action. Its page goes out under an empty progId, the start
// screen is skipped although it is switched on, and no end is announced.
TEST_F(Methods, ActionShowsItsPagesToAllWithoutStartOrEndAndCannotNest)
{
    CScriptedMethod& action = AddMethod(L"m", [&](CScriptedMethod& method) {
        // Both nested calls come back without running the body again, whether they name a caller
        // or not. Had one of them run it, more than one page would be heard below.
        operations.ExecuteMethod(method.GetId(), {});
        operations.ExecuteMethod(method.GetId(), L"UI");
        EXPECT_TRUE(operations.IsMethodRunning());
        method.GetLibrary().Acknowledge(L"hello");
    });
    action.SetShowStartScreen(true);
    operations.ExecuteMethod(action.GetId(), {});

    EXPECT_EQ(Heard(), Texts{L":5000"});
    EXPECT_EQ(log.Messages(), (Texts{L"Possible endless recursion in Method Layer. The Method is not executed!",
                                     L"Possible Corruption in Method Layer."}));
}

TEST_F(Methods, LayerSurvivesUnknownMethodsAndAWorkingCopyThatCannotBeMade)
{
    // An unknown identifier is passed over quietly and still returns true, whereas an unknown name
    // raises an error. Neither tells the user interface anything.
    EXPECT_TRUE(operations.ExecuteMethod(7, L"UI"));
    EXPECT_NE(ERROR_OF(operations.ExecuteMethodByName(L"nothing", L"UI")), 0);
    EXPECT_FALSE(operations.CancelMethod());
    EXPECT_FALSE(operations.SetResponse(L"<late/>"));
    EXPECT_EQ(Heard(), Texts{});

    // Building the parameters of the working copy now fails. The body is then skipped, but the
    // caller still hears the end, so it is not left waiting.
    environment.createParameters = [](IVirtualMemory&) { throw std::bad_alloc(); };
    EXPECT_FALSE(Run([](auto&) {}));
    EXPECT_EQ(Heard(), Texts{L"UI:5001"});
    // Without a working copy the failing callback does not get in the way, and the body runs to
    // its end.
    EXPECT_TRUE(Run([](auto&) {}, false));
}

TEST_F(Methods, AbortMethodsCleanUpOnceAndCanEndTheirList)
{
    Texts ran;
    CScriptedMethod& asking = AddMethod(L"asking", [&](CScriptedMethod& method) {
        method.GetLibrary().Acknowledge(L"clean up?");
        ran.push_back(L"asking");
    });
    asking.SetShowStartScreen(true);
    CScriptedMethod& ending =
        AddMethod(L"ending", [](auto&) { throw CBuiltInAbortException(EBuiltInAbort::MethodAbort); });
    CScriptedMethod& never = AddMethod(L"never", [&](auto&) { ran.push_back(L"never"); });

    EXPECT_TRUE(Run([&](CScriptedMethod& method) {
        // The list takes 20 entries, and the same method added again counts as another one. Counts
        // 0 to 19 are accepted and the last attempt, with count 20, is refused.
        for (int count = 0; count < 21; ++count)
            EXPECT_EQ(method.AddAbortMethod(never), count < 20);
        EXPECT_FALSE(operations.CanCancelImmediately());
    }));
    // Answers the page that "asking" shows from its body. Its start screen is not shown during the
    // clean-up, so a single answer is enough.
    user.script = {L"ok"};
    Run([&](CScriptedMethod& method) {
        // The order matters: "asking" completes, then "ending" throws and thereby ends the list,
        // so "never" is not reached.
        for (IMethod* abortMethod : {&asking, &ending, &never})
            method.AddAbortMethod(*abortMethod);
        throw method_abort_exception();
    });

    EXPECT_EQ(ran, Texts{L"asking"});
    // The first end belongs to the run that finished normally and therefore used none of its abort
    // methods. In the second run the page of the clean-up comes before the one end.
    EXPECT_EQ(Heard(), (Texts{L"UI:5001", L"UI:5000", L"UI:5001"}));
    EXPECT_EQ(log.Messages(), Texts{L"There is an exception while processing abort method list."});
}

TEST_F(Methods, CancelEndsTheNextPageOfItsOwnRunOnly)
{
    // With nobody to answer, the Acknowledge below can be left only through the cancel that is
    // already pending.
    dtm.onNotify = nullptr;
    EXPECT_FALSE(Run([&](CScriptedMethod& method) {
        operations.CancelMethod();
        // A plain message does not use up the cancel. It is shown, and the Acknowledge after it is
        // the page that ends the body, which makes two pages in all.
        method.GetLibrary().DisplayMessage(L"is shown all the same", {});
        method.GetLibrary().Acknowledge(L"never answered");
    }));

    EXPECT_EQ(dtm.Notified(ENotification::MethodPage).size(), 2u);

    // Each run is cancelled while its end is announced. Left pending, that would end the next run's page at once.
    std::future<void> answer;
    dtm.onNotify = [&](const CFakeDtm::Notification& notification) {
        if (notification.kind == ENotification::MethodFinished) {
            operations.CancelMethod();
            return;
        }
        // The future is kept outside the callback because the destructor of a future from
        // std::async waits for its task. A local one would hold up the notification until the
        // answer had been given.
        answer = std::async(std::launch::async, [&] {
            const CApartment apartment(EApartment::Ole);
            operations.SetResponse(L"<MethodPage/>");
        });
    };
    int answered = 0;
    AddMethod(L"twice", [&](CScriptedMethod& method) {
        method.GetLibrary().Acknowledge(L"go on?");
        ++answered;
    });
    operations.ExecuteMethodByName(L"twice", L"UI");
    operations.ExecuteMethodByName(L"twice", L"UI");
    // Both runs got past their page, so the cancel made at the end of the first did not reach the
    // second.
    EXPECT_EQ(answered, 2);
}

TEST_F(Methods, PageWaitsForAnotherThreadsAnswer)
{
    std::promise<void> shown;
    dtm.onNotify = [&](const CFakeDtm::Notification& notification) {
        // A promise can be fulfilled once, so other kinds must be filtered out: a second
        // set_value, for instance at the end of the run, would throw.
        if (notification.kind == ENotification::MethodPage)
            shown.set_value();
    };
    auto selection = std::async(std::launch::async, [&] {
        const CApartment apartment(EApartment::Ole);
        int32_t chosen = -1;
        Run([&](CScriptedMethod& method) {
            // Sent before any page is open, so it has to be dropped. Were it kept for the next
            // page, the menu would return 1 for its first option instead of waiting for the 2
            // expected below.
            operations.SetResponse(L"<MethodPage><Response clicked='too early'/></MethodPage>");
            chosen = method.GetLibrary().SelectFromMenu(L"which?", {}, L"too early;B");
        });
        return chosen;
    });
    // Waits until the page is announced, since an answer given earlier would be lost.
    shown.get_future().wait();
    // Malformed XML raises an error and leaves the page open, so the proper answer that follows is
    // still accepted.
    EXPECT_EQ(ERROR_OF(operations.SetResponse(L"<MethodPage>")), 526);
    EXPECT_TRUE(operations.SetResponse(L"<MethodPage><Response clicked='B'/></MethodPage>"));
    EXPECT_EQ(selection.get(), 2);
}

TEST_F(Methods, MenuOffersItsNonEmptyOptions)
{
    // One answer per menu: the second option gives 2, a text that is no option gives 0, and the
    // cancel throws, which is the way out of the endless loop below.
    user.script = {L"b & c", L"unheard of", L"cancel"};
    std::vector<int32_t> chosen;
    Run([&](CScriptedMethod& method) {
        // Empty options get no number. From ";a;;b & c;" remain "a" as 1 and "b & c" as 2, with
        // buttons numbered from 10.
        for (;;)
            chosen.push_back(method.GetLibrary().SelectFromMenu(L"\n\nwhich?", {}, L";a;;b & c;"));
    });
    EXPECT_EQ(chosen, (std::vector{2, 0}));
    EXPECT_EQ(user.messages[0], L"\nwhich?");
    EXPECT_EQ(
        Outline(user.pages[0], L"//FdtButtonControl | //Response"),
        (Texts{L"FdtButtonControl controlId=10 label=a tag=a actionId=0 groupType=1",
               L"FdtButtonControl controlId=11 label=b & c tag=b & c actionId=0 groupType=1", L"Response clicked=a"}));
}

TEST_F(Methods, EntryFillsTheVariableUnlessItRefuses)
{
    // One answer per entry page. 42 fits the EUInt8 variable and 300 does not, "abc" just fills
    // the text of length 3, and the last one meets a variable that does not exist.
    user.script = {L"=42", L"=300", L"=abc", L"=1"};
    EXPECT_TRUE(Run([](CScriptedMethod& method) {
        const CPrimitiveParameter& number = AddVariable(method, 7, L"number");
        EXPECT_EQ(&AddVariable(method, 8, L"number"), &number);
        CParameterFactory(method.GetLocalVariables(), nullptr).CreateStringParameter(9, L"text", EValueType::EAscii, 3);
        CFFBuiltInLibrary& library = method.GetLibrary();
        EXPECT_TRUE(library.GetLocalVarValue(L"number?", {}, L"number"));
        EXPECT_FALSE(library.GetLocalVarValue(L"again?", {}, L"number"));
        // The refused 300 has left the earlier entry in place.
        EXPECT_EQ(number.GetEngineeringValue(), L"42");
        EXPECT_TRUE(library.GetLocalVarValue(L"text?", {}, L"text"));
        EXPECT_FALSE(library.GetLocalVarValue(L"what?", {}, L"missing"));
    }));

    const wchar_t* inputs = L"//FdtNumericControl | //FdtTextControl | //Response";
    // The second page offers the 42 entered on the first one, both in the response and in its
    // control data.
    EXPECT_EQ(Outline(user.pages.at(1), inputs), (Texts{L"FdtNumericControl controlId=3 label=number tag=7",
                                                        L"Response clicked=ok (Value tag=7 value=42)"}));
    EXPECT_EQ(Select(user.pages.at(1), L"/MethodPage/ControlData[@tag='7'][@label=''][@modified='0']/@value"),
              Texts{L"42"});
    EXPECT_EQ(Outline(user.pages.at(2), inputs)[0], L"FdtTextControl controlId=3 label=text tag=9");
    // The page for the missing variable is shown all the same, but without an input control and
    // with tag 0 and an empty value.
    EXPECT_EQ(Outline(user.pages.at(3), inputs), Texts{L"Response clicked=ok (Value tag=0 value=)"});
}

TEST_F(Methods, MessageStaysForItsTimeAndHeedsACancelButton)
{
    environment.messageDuration = std::chrono::milliseconds(60);
    const auto show = [](CScriptedMethod& method) { method.GetLibrary().DisplayMessage(L"a\nb\nc", {}); };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Run(show));
    // The limit is 10 ms below the duration set above, so a wait that ends slightly early still
    // passes.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_EQ(Select(user.pages[0], L"//OverwriteSize/@controlHeight"), Texts{L"60"});

    // Answers from within the notification, on the thread that announces the page, so the page
    // must already accept a response at that moment.
    dtm.onNotify = [&](auto&) { operations.SetResponse(L"<MethodPage><Response clicked='cancel'/></MethodPage>"); };
    EXPECT_FALSE(Run(show));
}

TEST_F(Methods, MessagesShowOnlineValuesAndLocalVariables)
{
    Set(online, kVoltage, L"31.5");
    Set(online, kMode, L"1");
    const ParameterId ids[] = {kVoltage, kMode, kUnknown};
    // A number in braces is a position in ids, other text the name of a local variable. Of
    // "%%{local}" the first percent sign stays and the second opens the placeholder, which gives
    // "%9". A sign without a complete placeholder is plain text. With nullptr no message may
    // appear: position 2 holds an unknown parameter, 3 lies past the end, and "other" is not
    // defined.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"at %{0} V, %[x]{1}.", L"at 31.50 V, ##On."},
        {L"%%{local} and 5 % of %{0}", L"%9 and 5 % of 31.50"},
        {L"{0} 100 %", L"{0} 100 %"},
        {L"%{0} %{0", L"31.50 %{0"},
        {L"%{2}", nullptr},
        {L"%{3}", nullptr},
        {L"%{other}", nullptr},
    };
    for (const auto& [message, expected] : cases) {
        user.messages.clear();
        Run([&](CScriptedMethod& method) {
            // Identifier 0 is chosen to collide with position 0: "%{0}" must still give the
            // voltage and not this 9.
            AddVariable(method, 0, L"local").SetFromEngineeringValue(L"9");
            method.GetLibrary().DisplayMessage(message, ids);
        });
        EXPECT_EQ(user.messages, expected ? Texts{expected} : Texts{}) << message;
    }
}

TEST_F(Methods, SendingWritesTheWorkingValueAndLeavesTheModelExactlyAsItWas)
{
    // Has more decimals than the display format, so a restore by way of the shown text would leave
    // 1.23 and fail the exact comparison below.
    online.Get<CFloatParameter>(kVoltage).SetValue(1.2345f);
    device.refuses = {kCount};
    EXPECT_TRUE(Run([](CScriptedMethod& method) {
        IVirtualMemory& working = method.GetWorkingMemory();
        working.Get<CFloatParameter>(kVoltage).SetValue(31.501f);
        Set(working, kCount, L"7");
        method.GetLibrary().SendValue(kMode);
        method.GetLibrary().SendAllValues();
    }));
    // Mode is sent although unchanged, because SendValue names it; SendAllValues then adds just
    // the changed count and voltage. 31.501 travels as 41FC0000, the float 31.5, so the value is
    // rounded to its two shown decimals. The refusal of the count does not stop the run.
    EXPECT_EQ(device.traffic, (Texts{L"W3=00", L"W1=0007", L"W2=41FC0000"}));
    EXPECT_EQ(online.Get<CFloatParameter>(kVoltage).GetValue(), 1.2345f);
    EXPECT_EQ(Get(online, kCount), L"0");
}

TEST_F(Methods, ValueEditedInTheModelMeanwhileIsNeitherSentNorOverwritten)
{
    for (const EExitAction action : {EExitAction::SendAllValues, EExitAction::SaveValues}) {
        Set(online, kVoltage, L"20");
        Run([&](CScriptedMethod& method) {
            method.GetLibrary().SetExitAction(action);
            Set(method.GetWorkingMemory(), kCount, L"7");
            // Edits the model after the working copy was made with 20. Comparing the two memories
            // would show a difference, but the method did not change this value, so the 30 must
            // survive both exit actions.
            Set(online, kVoltage, L"30");
        });
        EXPECT_EQ(Get(online, kVoltage), L"30.00");
    }
    // The single write comes from SendAllValues. SaveValues stores the count in the model without
    // sending it.
    EXPECT_EQ(device.traffic, Texts{L"W1=0007"});
}

TEST_F(Methods, ValuesThatCannotBeEnteredAsTheyShowAreSentToo)
{
    const auto addTypes = [](IVirtualMemory& memory) {
        CParameterFactory(memory, nullptr).Add<CStringFFVisibleParameter>(6, L"PADDED", 4u);
        CParameterFactory(memory, nullptr).Add<CFmsBooleanParameter>(7, L"SWITCH");
    };
    addTypes(online);
    // Replaces the default callback, so it has to create the usual parameters as well as the two
    // added ones. The working copy then has the same parameters as the online memory.
    environment.createParameters = [&](IVirtualMemory& memory) {
        CreateParameters(memory);
        addTypes(memory);
    };
    device.AddCommands(6, {{6}});
    device.AddCommands(7, {{7}});
    EXPECT_TRUE(Run([](CScriptedMethod& method) {
        Set(method.GetWorkingMemory(), 6, L"AB");
        Set(method.GetWorkingMemory(), 7, L"255");
        method.GetLibrary().SendAllValues();
    }));
    // "AB" is filled up with zero bytes to the length of 4, and the switch travels as the raw FF,
    // although its value shows as a word.
    EXPECT_EQ(device.traffic, (Texts{L"W6=41420000", L"W7=FF"}));
    EXPECT_EQ(Get(online, 7), L"false");
}

TEST_F(Methods, SendingFromAMemoryWithEditsKeepsThemUnapplied)
{
    Set(offline, kCount, L"5");
    Set(offline, kMode, L"1");
    CScriptedMethod& method = AddMethod(L"m", [](CScriptedMethod& running) {
        // The working copy starts from the pending edit, not from the applied value, which is
        // still 0.
        EXPECT_EQ(Get(running.GetWorkingMemory(), kCount), L"5");
        Set(running.GetWorkingMemory(), kCount, L"6");
        running.GetLibrary().SendAllValues();
    });
    method.SetMemory(EMemoryId::Offline);
    operations.ExecuteMethod(method.GetId(), L"UI");

    // The mode is edited too, but it is the same in the working copy, so just the count changed by
    // the method is sent.
    EXPECT_EQ(device.traffic, Texts{L"W1=0006"});
    EXPECT_EQ(Get(offline, kCount), L"5");
    offline.DiscardEdit();
    // Discarding brings back 0, which shows that sending neither applied the edits nor dropped
    // them.
    EXPECT_EQ(Get(offline, kCount), L"0");
}

TEST_F(Methods, ValueThatTheModelRefusesOrThatFailsToTravelAbortsTheRun)
{
    environment.frame = &dtm;
    GetLanguageSupport().SetText(L"ERROR_WRITING_PARAM", L"Cannot write %s.");
    EXPECT_FALSE(Run([](CScriptedMethod& method) {
        Set(method.GetWorkingMemory(), kVoltage, L"41");
        method.GetLibrary().SendValue(kVoltage);
    }));
    // 41 is above the limit of the voltage, so the model refuses it before anything reaches the
    // device.
    EXPECT_EQ(dtm.Errors(), Texts{L"Cannot write ##Voltage. ##EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE"});
    EXPECT_EQ(device.traffic, Texts{});

    device.fails = {kCount};
    EXPECT_FALSE(Run([](CScriptedMethod& method) {
        Set(method.GetWorkingMemory(), kCount, L"7");
        Set(method.GetWorkingMemory(), kMode, L"1");
        method.GetLibrary().SendAllValues();
    }));
    // The failed write of the count is recorded as an attempt. It ends the body, so the mode is
    // not tried any more.
    EXPECT_EQ(device.traffic, Texts{L"W1=0007"});
    EXPECT_EQ(Get(online, kCount), L"0");
}

TEST_F(Methods, ExitActionSavesOrSendsTheChanges)
{
    const auto change = [](EExitAction action, const wchar_t* count) {
        // Captures by value, because the returned body runs after this call is over. The copied
        // count pointer stays valid, as the callers pass literals.
        return [=](CScriptedMethod& method) {
            method.GetLibrary().SetExitAction(action);
            Set(method.GetWorkingMemory(), kCount, count);
        };
    };
    Run(change(EExitAction::None, L"1"));
    Run(change(EExitAction::SendAllValues, L"2"));
    // Neither run touches the model: without an exit action the 1 is lost with the working copy,
    // and the 2 goes to the device alone.
    EXPECT_EQ(Get(online, kCount), L"0");
    Run(change(EExitAction::SaveValues, L"3"));
    EXPECT_EQ(Get(online, kCount), L"3");
    // Without a working copy the body writes straight into the online memory. Nothing is left to
    // send at the end, so W1=0002 stays the only traffic.
    Run(change(EExitAction::SendAllValues, L"4"), false);
    EXPECT_EQ(Get(online, kCount), L"4");
    EXPECT_EQ(device.traffic, Texts{L"W1=0002"});
}

} // namespace
