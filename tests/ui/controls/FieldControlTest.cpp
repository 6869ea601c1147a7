/*
 * Drives the text, packed ASCII, combo box and IP address controls through real windows and checks
 * what they show and report. A test shows a layout, hands over control data with Feed, acts as the
 * user with Type, PressEnter and LeaveField, and compares State() and TakeEvents() with literal
 * texts. TakeEvents() yields what was raised since its last call, so each check covers just the
 * steps before it. A function put into handler answers events while they are being raised.
 */
#include "platform/window/EditCommands.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/framework/controls/FdtComboBoxControl.h"
#include "ui/framework/controls/FdtIPAddressControl.h"
#include "ui/framework/controls/FdtPackedAsciiControl.h"

namespace {

constexpr wchar_t kText[] = L"<FdtTextControl controlId='3' tag='t' label='Limit' unit='V'/>";
// The step lets a value lie in the range and still fail: 1 is within 0 to 100 but not divisible by
// 5.
constexpr wchar_t kRange[] = L"<Validator type='numericRange' min='0' max='100' step='5'/>";

bool IsReadOnly(HWND field)
{
    // The edit window keeps this style bit up to date, so it tells the present state. A read-only
    // field can still be an enabled window.
    return WindowStyle(field) & ES_READONLY;
}

using TextControl = ControlsFixture;

TEST_F(TextControl, TheGravestStateIsShown)
{
    // The rows run from the gravest state to none, and each sets lesser states too, to show that
    // the graver one wins. In the fourth row 5 passes the validator, so the semantic error comes
    // through. An empty semanticError still counts as an error, while 'false' for available and
    // 'true' for refreshing or modified have no effect.
    const struct
    {
        const wchar_t *attributes, *state, *explanation;
    } cases[] = {
        {L"value='1' available='0' refreshing='1' semanticError='No' modified='1'", L"6/29/",
         L"Value is not available!"},
        {L"value='1' available='false' refreshing='1' semanticError='No'", L"5/16/",
         L"This value is read from device periodically!"},
        {L"value='1' semanticError='No' modified='1'", L"4/30/Input value must be divisible by 5", L""},
        {L"value='5' semanticError='No' modified='1'", L"4/30/No", L""},
        {L"semanticError='' refreshing='true'", L"4/30/", L""},
        {L"modified='1'", L"1/31/", L"This value is modified!"},
        {L"modified='true'", L"0/34/", L""},
    };
    for (const bool explained : {true, false}) {
        // Set before Show, so that the controls of this round are built under it. Without it the
        // explanation at the end of the state stays empty.
        iconTooltips = explained;
        Show(kText);
        for (const auto& [attributes, state, explanation] : cases) {
            Feed(attributes, kRange);
            EXPECT_EQ(State(), Format(L"%s%s", state, explained ? explanation : L""));
        }
    }
    EXPECT_EQ(TakeEvents(), Texts{});
}

TEST_F(TextControl, ControlDataKeepsTheTextsThatItDoesNotName)
{
    Show(kText);
    // A text control makes four windows in this order: label, icon, editor and unit.
    const auto row = [&] {
        return Texts{WindowText(Window(0)), WindowText(Editor()), WindowText(Window(3)), ToolTipOf(Editor())};
    };
    Feed(L"value='12' tooltip='Tip' visible='false'");
    EXPECT_EQ(row(), (Texts{L"Limit", L"12", L"V", L"Tip"}));
    EXPECT_EQ(std::ranges::count_if(ChildrenOf(View().Hwnd()), IsWindowVisible), 0);
    // A missing visible attribute means shown, so all four windows return, whereas the missing
    // value and tooltip keep their texts.
    Feed(L"label='Low' unit=''");
    EXPECT_EQ(row(), (Texts{L"Low", L"12", L"", L"Tip"}));
    EXPECT_EQ(std::ranges::count_if(ChildrenOf(View().Hwnd()), IsWindowVisible), 4);
    // The length limit cuts the value that comes with it, 123456 to 1234, and then also what is
    // typed. An empty tooltip clears the old one, unlike a missing one.
    Feed(L"value='123456' stringLength='4' tooltip=''");
    EXPECT_EQ(row(), (Texts{L"Low", L"1234", L"", L""}));
    Type(Editor(), L"abcdef");
    EXPECT_EQ(WindowText(Editor()), L"abcd");
}

TEST_F(TextControl, TypingIsValidatedAtOnceAndSentOnce)
{
    Show(kText);
    Feed(L"value='15' valueType='EUInt16'", kRange);
    // 105 is divisible by 5, so only the range can refuse it. The state changes while typing,
    // before anything is sent.
    Type(Editor(), L"105");
    EXPECT_EQ(State(), L"4/30/Numeric value must be within 0 and 100");
    EXPECT_EQ(TakeEvents(), Texts{});
    PressEnter();
    // The text has not changed since the first Enter, so neither this one nor the loss of focus
    // sends it again.
    PressEnter();
    LeaveField();
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: 105 invalid"});

    Type(Editor(), L"21");
    Feed(L""); // takes the validator away, but not the edit
    EXPECT_EQ(State(), L"0/34/");
    LeaveField();
    // 21 is not divisible by 5, yet it goes out without the word invalid because the validator has
    // gone.
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: 21"});

    Type(Editor(), L"30");
    // A value from the data replaces the pending edit, so nothing is left to send when the focus
    // goes.
    Feed(L"value='35'");
    LeaveField();
    EXPECT_EQ(TakeEvents(), Texts{});

    SendMessageW(Editor(), WM_COMMAND, static_cast<WPARAM>(EEditCommand::ClearAll), 0);
    EXPECT_EQ(WindowText(Editor()), L"");
}

TEST_F(TextControl, AHandlerMayRejectAnswerOrFail)
{
    Show(kText);
    // The text and state are read right after Enter, so they show what the handler did during the
    // event.
    const auto enter = [&](const wchar_t* text, std::function<void(CUIEventBase&)> reaction) {
        handler = reaction;
        Type(Editor(), text);
        PressEnter();
        return WindowText(Editor()) + L' ' + State();
    };
    EXPECT_EQ(enter(L"1", [](CUIEventBase& event) { event.SetSemanticError(L"Too low"); }), L"1 4/30/Too low");
    // A handler that says nothing leaves the earlier error standing.
    EXPECT_EQ(enter(L"2", [](CUIEventBase&) {}), L"2 4/30/Too low");
    // The handler feeds new data in the middle of the event. Its text and state must outlast the
    // rest of the event handling.
    EXPECT_EQ(enter(L"3", [&](CUIEventBase&) { Feed(L"value='3.0' modified='1'"); }),
              L"3.0 1/31/This value is modified!");

    const LogCapture log;
    // The exception ends inside the framework as one log message. The text counts as sent, so
    // leaving the field raises no fifth event, and the controller does not stay busy.
    enter(L"4", [](CUIEventBase&) { throw std::runtime_error("Broken"); });
    LeaveField();
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(Controller().IsBusy());
}

TEST_F(TextControl, ItIsReadOnlyUnlessLayoutDataAndRightsAllowEditing)
{
    // The second control follows the four windows of the first, so its editor is Window(6). In the
    // layout 'true' leaves it read-only, while in the data 'true' frees the first one.
    Show(kText + std::wstring(L"<FdtTextControl tag='t' enabled='true'/>"));
    Feed(L"enabled='0'");
    EXPECT_TRUE(IsReadOnly(Editor()) && IsWindowEnabled(Editor()));
    Feed(L"enabled='true'");
    EXPECT_FALSE(IsReadOnly(Editor()));
    EXPECT_TRUE(IsReadOnly(Window(6)));
    AllowEditing(false);
    EXPECT_TRUE(IsReadOnly(Editor()));
}

TEST_F(TextControl, ABadAttributeEndsTheUpdateSilently)
{
    Show(kText);
    // The value is applied before the bad attribute is met and modified is not, hence the state
    // without a modification. The control stays usable.
    Feed(L"value='1' enabled='yes' modified='1'");
    EXPECT_EQ(WindowText(Editor()) + L' ' + State(), L"1 0/34/");
    Type(Editor(), L"2");
    LeaveField();
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: 2"});
}

TEST_F(TextControl, PackedAsciiFiltersWhatIsTyped)
{
    Show(L"<FdtPackedAsciiControl controlId='3' tag='t' stringLength='6'/>");
    Type(Editor(), L"a~`{\x1F\u00E4z _1x\b!?");
    PressEnter();
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: AZ _1!"});
}

TEST_F(TextControl, AnAttachedControlLeavesTheWindowsOfItsDialog)
{
    Show(L"");
    const HWND label = MakeWindow({WC_STATICW, View().Hwnd()});
    const HWND icon = MakeWindow({WC_STATICW, View().Hwnd(), WS_CHILD | SS_ICON});
    const HWND field = MakeWindow({WC_EDITW, View().Hwnd(), WS_CHILD | WS_VISIBLE, 0, RectAt(0, 0, 100, 20)});
    {
        CFdtPackedAsciiControl attached(3, {View()}); // and has no controller
        ASSERT_TRUE(attached.AttachToWindows(label, icon, field, nullptr));
        attached.Create();
        attached.SetControlData(Element(L"<C label='Tag' available='0' parameterID='12'/>"));
        attached.ReadParameterId(Element(L"<C parameterID='13'/>"));
        // A failed read leaves the parameter id at 13, as the check after Destroy shows.
        EXPECT_THROW(attached.ReadParameterId(Element(L"<C parameterID='x'/>")), _com_error);
        Type(field, L"a~");
        PressEnter();
        attached.Destroy();
        EXPECT_EQ(attached.GetParameterId(), 13u);
        // Destroy takes the alert back to 0 but leaves the label, the filtered text and the last
        // icon in the dialog's windows.
        EXPECT_EQ(WindowText(label) + WindowText(field) + State(), L"TagA0/29/");
        EXPECT_TRUE(WindowStyle(icon) & SS_NOTIFY);
    }
    EXPECT_EQ(ChildrenOf(View().Hwnd()).size(), 3u);
    // The character that the control filtered now gets through, so the window is back to its own
    // behaviour.
    Type(field, L"~");
    EXPECT_EQ(WindowText(field), L"~");

    // The dialog made the field read-only before the control was attached, and enabled data must
    // not undo that.
    SendMessageW(field, EM_SETREADONLY, TRUE, 0);
    Add<CFdtTextControl>([&](auto& text) { text.AttachToWindows(label, icon, field, nullptr); });
    Feed(L"enabled='1'");
    EXPECT_TRUE(IsReadOnly(field));
}

class ComboBox : public ControlsFixture
{
protected:
    void SetUp() override
    {
        // The choice outside the collection joins the list as well, so Auto has index 2.
        Show(L"<FdtComboBoxControl controlId='3' tag='t'><ChoiceCollection><Choice caption='Off' tag='a'/>"
             L"<Choice caption='On' tag='b'/></ChoiceCollection><Choice caption='Auto' tag='c'/></FdtComboBoxControl>");
    }
};

TEST_F(ComboBox, ControlDataSelectsByTagAndMayBringAnotherList)
{
    const auto shownFor = [&](const wchar_t* attributes, const wchar_t* children = L"") {
        Feed(attributes, children);
        return WindowText(Editor());
    };
    EXPECT_EQ(shownFor(L"value='b'"), L"On");
    // Tags are compared with regard to case.
    EXPECT_EQ(shownFor(L"value='B'"), L"");
    // In control data a choice counts only inside a ChoiceCollection, so the list from the layout
    // stays.
    EXPECT_EQ(shownFor(L"value='c'", L"<Choice caption='Stray' tag='c'/>"), L"Auto");
    // Data without a value clears the selection; a text control would keep its text.
    EXPECT_EQ(shownFor(L""), L"");

    constexpr wchar_t kOther[] = L"<ChoiceCollection><Choice caption='Two' tag='c'/></ChoiceCollection>";
    EXPECT_EQ(shownFor(L"value='c'", kOther), L"Two");
    // The number 99 is a mark on the entry that filling the list again would wipe out.
    SendMessageW(Editor(), CB_SETITEMDATA, 0, 99);
    EXPECT_EQ(shownFor(L"value='c' enabled='0' refreshing='1'", kOther), L"Two");
    EXPECT_EQ(SendMessageW(Editor(), CB_GETITEMDATA, 0, 0), 99) << "the same list is not filled in again";
    EXPECT_EQ(SendMessageW(Editor(), CB_GETCOUNT, 0, 0), 1);
    EXPECT_FALSE(IsWindowEnabled(Editor()));
    EXPECT_EQ(View().GetAlertStatus(), 5);
    EXPECT_EQ(TakeEvents(), Texts{});
    EXPECT_THROW(Feed(L"visible='no'"), std::runtime_error);
}

TEST_F(ComboBox, APickIsSentWithItsIndex)
{
    Feed(L"value='b'");
    handler = [](CUIEventBase& event) { event.SetSemanticError(L"Not now"); };
    SetFocus(Editor());
    // Moves the selection from On at index 1 to Auto at index 2.
    PressKey(VK_DOWN);
    EXPECT_EQ(TakeEvents(), Texts{L"6 from 7/3/t: c at 2"});
    EXPECT_EQ(WindowText(Editor()) + L' ' + State(), L"Auto 4/30/Not now");
}

TEST_F(ComboBox, TheOpenListHasRoomForItsEntries)
{
    SendMessageW(Editor(), CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO parts{sizeof parts};
    ASSERT_TRUE(GetComboBoxInfo(Editor(), &parts));
    EXPECT_GE(Height(ClientRect(parts.hwndList)), 3 * SendMessageW(Editor(), CB_GETITEMHEIGHT, 0, 0));
}

class IpAddress : public ControlsFixture
{
protected:
    void SetUp() override
    {
        Show(L"");
        // The width ends with the field: 160 for the label, 26 up to the field and 150 for the
        // field itself.
        EXPECT_EQ(Add<CFdtIPAddressControl>().GetSize().cx, 336);
    }

    HWND Part(size_t index)
    {
        std::vector<HWND> parts = ChildrenOf(Editor());
        // Window order need not be reading order. A place begins with its x, so sorting puts the
        // parts from left to right.
        std::ranges::sort(parts, {}, PlaceOf);
        return parts.at(index);
    }

    std::wstring Shown()
    {
        return Format(L"%s.%s.%s.%s", WindowText(Part(0)), WindowText(Part(1)), WindowText(Part(2)),
                      WindowText(Part(3)));
    }
};

TEST_F(IpAddress, AChangeIsSentWhenTheFocusLeavesAllFourFields)
{
    Feed(L"value='192.168.0.1'");
    Type(Part(3), L"2");
    // Moving between the four parts does not count as leaving the control.
    SetFocus(Part(0));
    EXPECT_EQ(TakeEvents(), Texts{});
    LeaveField();
    SetFocus(Part(0));
    LeaveField();
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: 192.168.0.2"});

    handler = [](CUIEventBase& event) { event.SetSemanticError(L"Taken"); };
    // Typing replaces the old part, so the backspace leaves it empty, and an empty part is sent as
    // 0.
    Type(Part(1), L"\b");
    LeaveField();
    EXPECT_EQ(TakeEvents(), Texts{L"2 from 7/3/t: 192.0.0.2"});
    EXPECT_EQ(State(), L"4/30/Taken");
}

TEST_F(IpAddress, AnOddValueIsNotMistakenForAnEdit)
{
    // The text shown differs from the value fed in each row, which must not look like an edit when
    // the focus passes through. Leading zeros do not mean octal, a plus sign is accepted, and an
    // address with a bad part shows as zeros altogether.
    for (const auto& [value, shown] : {std::pair{L"1.2.3", L"0.0.0.0"},
                                       {L"010.1.+1.255", L"10.1.1.255"},
                                       {L"256.1.1.1", L"0.0.0.0"},
                                       {L"1.2.3.4.", L"0.0.0.0"}}) {
        Feed(Format(L"value='%s'", value));
        EXPECT_EQ(Shown(), shown);
        SetFocus(Part(0));
        LeaveField();
    }
    EXPECT_EQ(TakeEvents(), Texts{});
}

} // namespace
