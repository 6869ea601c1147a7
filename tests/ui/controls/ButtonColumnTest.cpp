/*
 * Exercises controls that show one value as a column of buttons: check boxes whose bits add up to
 * a mask, and radio buttons that pick one choice. A typical test builds the column in the
 * fixture's view, feeds it a value as the DTM would, clicks buttons, and then compares marks,
 * alert state and the events that were sent. Some tests attach existing windows instead of letting
 * the control create them. Events pile up until TakeEvents empties the list, so one comparison can
 * cover several clicks and also proves that the others sent nothing. The choice list behind the
 * radio buttons is tested without a window.
 */
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/framework/controls/FdtBitEnumControl.h"
#include "ui/framework/controls/FdtOptionControl.h"

namespace {

class BitMask : public ControlsFixture
{
protected:
    void ShowBoxes(const wchar_t* type, const wchar_t* item, std::initializer_list<int> values,
                   const wchar_t* attributes = L"")
    {
        std::wstring items;
        for (const int value : values)
            items += Format(L"<%s value='%d' label='Box'/>", item, value);
        Show(Format(L"<%s controlId='3' tag='t' %s>%s</%s>", type, attributes, items, type));
    }
    // Here a box's value is the mask itself, so it may cover several bits or none.
    void ShowMasks(std::initializer_list<int> masks) { ShowBoxes(L"FdtBitEnumeratedControl", L"BitEnumerator", masks); }
    // Here a box's value is the number of a bit, so 1 stands for the mask 2.
    void ShowBits(std::initializer_list<int> bits) { ShowBoxes(L"FdtBitEnumControl", L"Bit", bits); }
};

TEST_F(BitMask, AClickChangesTheBitsOfItsBoxAndSendsAllOfThem)
{
    ShowMasks({1, 2, 4, 6, 0});
    Feed(L"value='261'");
    // 261 is 256 + 4 + 1. The box for 6 stays empty because only one of its two bits is set, and
    // the box for 0 is marked because it lacks nothing.
    EXPECT_EQ(Marks(5), L"x-x-x");
    Click(Editor(1));
    // The value is now 263 and includes both bits of 6, yet a click leaves the marks of the other
    // boxes alone.
    EXPECT_EQ(Marks(5), L"xxx-x");
    Click(Editor(3)); // its bits are set already
    // This click clears the box and takes away both its bits: 263 - 6 = 257.
    Click(Editor(3));
    // A box without bits cannot change the value, so nothing is sent.
    Click(Editor(4));
    // Bit 256 belongs to no box and still survives every click.
    EXPECT_EQ(TakeEvents(), (Texts{L"8 from 7/3/t: 263", L"8 from 7/3/t: 257"}));
}

TEST_F(BitMask, BitNumbersWrapAndTheTopBitIsNoSign)
{
    // 33 wraps to bit 1, with the mask 2, while -1 behaves like a box without bits: it is marked
    // and its click sends nothing.
    ShowBits({0, 33, 31, -1});
    // The value is 2^31 + 2. Read as a signed number it would be negative and fall below the lower
    // limit of 0.
    Feed(L"value='2147483650' valueType='EUInt32'", L"<Validator type='numericRange' max='2147483650'/>");
    EXPECT_EQ(Marks(4) + State(), L"-xxx0/34/");
    Click(Editor(3));
    // Adds bit 0, which gives 2147483651, one above the limit. The value is still sent, but marked
    // as invalid.
    Click(Editor(0));
    EXPECT_EQ(State(), L"4/30/Numeric value must be within 0 and 2147483650");
    // Clears bit 31 and leaves 2 + 1 = 3, which is within the range again.
    Click(Editor(2));
    EXPECT_EQ(TakeEvents(), (Texts{L"8 from 7/3/t: 2147483651 invalid", L"8 from 7/3/t: 3"}));
}

TEST_F(BitMask, ItHasItsOwnReadingOfControlData)
{
    ShowMasks({1, 2});
    // Of these attributes only the value and the tooltip take effect; the tooltip goes to the
    // label, and the boxes stay visible.
    Feed(L"value='3' semanticError='Ignored' refreshing='1' visible='0' tooltip='Tip'");
    EXPECT_EQ(Marks(2) + State() + ToolTipOf(Window(0)), L"xx0/34/Tip");
    EXPECT_TRUE(IsWindowVisible(Editor()));
    // Data without a value keeps the marks and changes only the state.
    Feed(L"inconsistentFlag='Odd'");
    EXPECT_EQ(Marks(2) + State(), L"xx4/30/Odd");
    // Hexadecimal text is rejected, and the failed feed must leave marks and state as they were.
    EXPECT_THROW(Feed(L"value='0x1'"), std::runtime_error);
    EXPECT_EQ(Marks(2) + State(), L"xx4/30/Odd");
    Feed(L"value='3' available='0'");
    EXPECT_EQ(Marks(2) + State(), L"--6/29/Value is not available!");
    // The 3 that came with the unavailable state was not kept. The click starts from 0 and sends
    // 2.
    Click(Editor(1));
    EXPECT_EQ(TakeEvents(), Texts{L"8 from 7/3/t: 2"});
}

TEST_F(BitMask, BoxesThatTheLayoutDisablesStaySo)
{
    for (const auto& [type, item] :
         {std::pair{L"FdtBitEnumControl", L"Bit"}, {L"FdtBitEnumeratedControl", L"BitEnumerator"}}) {
        ShowBoxes(type, item, {1}, L"enabled='0'");
        EXPECT_FALSE(IsWindowEnabled(Editor()));
        // Later data cannot enable what the layout has disabled.
        Feed(L"enabled='1'");
        EXPECT_FALSE(IsWindowEnabled(Editor()));
    }
}

TEST_F(BitMask, AttachedBoxesKeepTheirPlaceAmongMissingAndDisabledOnes)
{
    Show(L"");
    const auto box = [&](DWORD style) {
        return MakeWindow(
            {WC_BUTTONW, View().Hwnd(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | style, 0, RectAt(0, 0, 50, 16)});
    };
    const HWND locked = box(WS_DISABLED);
    const HWND open = box(0);
    // Bit 0 has no window, bit 1 a disabled one and bit 2 an open one. Each entry carries its own
    // window, so the entries must be set before attaching.
    const auto& bits = Add<CFdtBitEnumControl>([&](auto& created) {
        created.SetBitEntries({{L"", 0, nullptr}, {L"", 1, locked}, {L"", 2, open}});
        created.AttachToDialog(nullptr, nullptr);
    });
    Feed(L"value='3'");
    EXPECT_TRUE(SendMessageW(locked, BM_GETCHECK, 0, 0) && !IsWindowEnabled(locked));
    // Adds 4 to 3. Had the missing box shifted the others, this click would have changed bit 1
    // instead, and the result would not be 7.
    Click(open);
    EXPECT_EQ(TakeEvents(), Texts{L"8 from 7/3/t: 7"});
    EXPECT_TRUE(bits.IsAnyButtonEnabled());
    // A user level without editing rights disables the remaining open box as well.
    AllowEditing(false);
    EXPECT_FALSE(bits.IsAnyButtonEnabled());
}

using Option = ControlsFixture;

CChoiceCollection Choices(std::initializer_list<CChoice> entries)
{
    CChoiceCollection choices;
    for (const CChoice& choice : entries)
        choices.Add(choice);
    return choices;
}

TEST_F(Option, OnlyAnotherChoiceIsSent)
{
    Show(L"");
    const auto& option = Add<CFdtOptionControl>([](auto& created) {
        created.SetChoices(Choices({{L"A", L"a"}, {L"B", L"b"}, {L"C", L"c"}}));
        created.Create();
    });
    // The first choice is selected before any data has arrived.
    EXPECT_EQ(Marks(3), L"x--");
    EXPECT_EQ(PlaceOf(Editor(2)), (Place{186, 52, 160, 16}));
    handler = [](CUIEventBase& event) { event.SetSemanticError(L"No"); };
    // A is already selected, so this click sends nothing; the click on B is the only one that
    // does.
    Click(Editor(0));
    Click(Editor(1));
    // The error raised by the handler is shown at the control, but the choice stays on B.
    EXPECT_EQ(Marks(3) + State(), L"-x-4/30/No");

    Feed(L"value='c' refreshing='1'");
    EXPECT_EQ(Marks(3) + State(), L"--x0/34/");
    // A value that matches no choice clears all marks, and the selection reads as a placeholder.
    Feed(L"value='x'");
    EXPECT_EQ(Marks(3), L"---");
    EXPECT_TRUE(option.GetSelectedChoice().isPlaceholder);
    // This data names no value, and the mark is back on the first choice.
    Feed(L"enabled='0'");
    EXPECT_EQ(Marks(3), L"x--");
    EXPECT_FALSE(option.IsAnyButtonEnabled());
    EXPECT_EQ(TakeEvents(), Texts{L"12 from 7/3/t: b"});
}

TEST_F(Option, AttachedButtonsBringTheirSelection)
{
    Show(L"");
    const WindowSpec radio{WC_BUTTONW, View().Hwnd(), WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {0, 0, 50, 16}};
    const HWND first = MakeWindow(radio);
    const HWND second = MakeWindow(radio);
    // Marked before the control exists, so that attaching has a selection to take over.
    SendMessageW(second, BM_SETCHECK, BST_CHECKED, 0);
    const auto& option = Add<CFdtOptionControl>([&](auto& created) {
        // The first choice has no window. Buttons are matched to choices by handle, not by
        // position.
        created.AttachToWindows(
            nullptr, nullptr,
            Choices({{L"None", L"n"}, {L"A", L"a", HandleToLong(first)}, {L"B", L"b", HandleToLong(second)}}));
    });
    // The selected choice is B, taken from the marked button, and the first button has received
    // the caption A.
    EXPECT_EQ(option.GetSelectedChoice().tag + WindowText(first), L"bA");
    Click(first);
    EXPECT_EQ(TakeEvents(), Texts{L"12 from 7/3/t: a"});
}

TEST(ChoiceCollection, TheSelectionMayLieOutsideTheListButReadingNeverDoes)
{
    CChoiceCollection choices = Choices({{L"A", L"1"}, {L"B", L"2"}, {L"C", L"1"}});
    // Two entries have this tag, and the first one wins.
    EXPECT_EQ(choices.SelectByTag(L"1"), 0);
    EXPECT_EQ(choices.TrySelectByTag(L"3"), -1);
    // One past the last index. Reading the selected choice then falls back to the first entry.
    choices.SetSelectedIndex(3);
    // The reference keeps the compiler from warning about the self-assignment that is being
    // tested.
    const CChoiceCollection& same = choices;
    choices = same;
    EXPECT_EQ(choices.GetSelectedChoice().caption, L"A");
    // The 7 in the first entry plays no part in the comparison.
    EXPECT_EQ(choices, Choices({{L"A", L"1", 7}, {L"B", L"2"}, {L"C", L"1"}}));
    // An empty list has no entry to fall back to, so reading gives a placeholder.
    choices.Clear();
    EXPECT_EQ(choices.GetSelectedIndex(), 0);
    EXPECT_TRUE(choices.GetSelectedChoice().isPlaceholder);
}

} // namespace
