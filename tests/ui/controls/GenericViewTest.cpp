/*
 * Checks how a generic view is built from its description: which controls the factory makes, where
 * the layout puts them, and what is left after a failure or when a handler replaces the view. Show
 * builds a whole view through the controller, while Build makes a single control that the caller
 * owns and that is not added to the view. Windows are addressed by their order of creation, and a
 * Place holds x, y, width and height. The remaining tests cover buttons, images and captions and
 * show a page with each type of control.
 */
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/framework/controls/ControlDescription.h"
#include "ui/framework/controls/FdtControlFactory.h"
#include "ui/framework/controls/FdtIPAddressControl.h"
#include "ui/framework/controls/FdtOptionControl.h"
#include "ui/framework/layout/ApplicationViewBuilder.h"

namespace {

class GenericView : public ControlsFixture
{
protected:
    // The control and its windows live as long as the returned pointer. It goes through the
    // fixture's own factory, so ids count on from one call to the next.
    std::unique_ptr<IFdtControl> Build(const std::wstring& description)
    {
        return factory.CreateControl(Element(description), {View(), &Controller()});
    }

    std::pair<int, int> ContentSize()
    {
        const auto extent = [&](int bar) {
            SCROLLINFO range{sizeof range, SIF_RANGE};
            GetScrollInfo(View().Hwnd(), bar, &range);
            // The end of a scroll range is inclusive, so a content width of 408 is stored as 407.
            return range.nMax + 1;
        };
        return {extent(SB_HORZ), extent(SB_VERT)};
    }

    CFdtControlFactory factory;
};

constexpr wchar_t kThreeBoxes[] = L"<FdtBitEnumeratedControl><BitEnumerator/><BitEnumerator/><BitEnumerator/>"
                                  L"</FdtBitEnumeratedControl>";

TEST_F(GenericView, ASingleColumnStacksTheControls)
{
    // Text, comments, the option control, which the factory does not build by itself, and the
    // misspelt button make no windows. The 15 windows are 1 for the caption, 4 each for the text
    // control and the combo box, 5 for the three boxes with their label and icon, and 1 for the
    // button.
    Show(Format(L"<FdtCaptionControl/>text<!-- comment --><FdtTextControl/><FdtOptionControl/><FdtComboBoxControl/>%s"
                L"<fdtButtonControl/><FdtButtonControl><Location x='50' y='50'/></FdtButtonControl>",
                kThreeBoxes));
    // Controls start at 8 and are 8 apart: the caption ends at 28, so the text control starts at
    // 36, and with a height of 32 the next one follows at 76. The button's own location is ignored
    // here.
    const std::pair<size_t, Place> expected[] = {
        {0, {8, 8, 400, 20}},      {1, {8, 36, 160, 32}},   {3, {194, 36, 150, 24}},
        {4, {354, 36, 50, 24}},    {5, {8, 76, 160, 32}},   {9, {8, 116, 160, 32}},
        {13, {194, 168, 160, 16}}, {14, {8, 192, 150, 28}}, {2, {168, 36, 16, 16}},
    };
    for (const auto& [index, place] : expected)
        EXPECT_EQ(PlaceOf(Window(index)), place) << index;
    EXPECT_EQ(ChildrenOf(View().Hwnd()).size(), 15u);
    // The caption reaches to 8 + 400 and the button to 192 + 28.
    EXPECT_EQ(ContentSize(), std::pair(408, 220));
}

TEST_F(GenericView, OtherLayoutsLeaveTheControlsWhereTheyAre)
{
    constexpr wchar_t kControls[] =
        L"<FdtStaticTextControl><Location x='10' y='20'/><OverwriteSize controlWidth='100' controlHeight='24'/>"
        L"</FdtStaticTextControl><FdtButtonControl><Location x='-200' y='300'/></FdtButtonControl>";
    Show(kControls, L"");
    // The text ends at 10 + 100 and the button at 300 + 28. The button's right edge at -50 adds
    // nothing to the width.
    EXPECT_EQ(ContentSize(), std::pair(110, 328));
    EXPECT_EQ(PlaceOf(Window(0)), (Place{10, 20, 100, 24}));
    Show(kControls, L"layoutManager='DoubleColumnLayout'");
    // A layout name that is not supported gives no manager, so the controls keep their own
    // locations.
    EXPECT_FALSE(View().GetLayoutManager());
    EXPECT_EQ(PlaceOf(Window(1)), (Place{-200, 300, 150, 28}));
}

TEST_F(GenericView, TheLabelColumnFitsTheLongestLabelOfItsOwnView)
{
    // No control is made for the unknown element, yet its label counts for the width of the
    // column.
    constexpr wchar_t kControls[] = L"<FdtTextControl label='Short'/><Unknown label='Somewhat longer'/>";
    Show(kControls, L"autoSizeLables='true'");
    EXPECT_EQ(PlaceOf(Window(0))[2], TextExtent(CClientDc(View().Hwnd()), L"Somewhat longer").cx);
    // The measured width must not leak into the next view, which has the usual 160 again.
    Show(kControls);
    EXPECT_EQ(PlaceOf(Window(0))[2], 160);
}

TEST_F(GenericView, TheDescriptionShapesAControl)
{
    Show(L"");
    const int line = TextExtent(CClientDc(View().Hwnd()), L"(").cy;
    const struct
    {
        const wchar_t *type, *content;
        int width, height;
    } cases[] = {
        {L"FdtTextControl", L"<OverwriteSize controlWidth='0' controlHeight='50'/>", 246, 50},
        {L"FdtComboBoxControl", L"<OverwriteSize controlWidth='0'/>", 396, 32},
        {L"FdtPackedAsciiControl", L"<OverwriteLabelLines labelLines='3'/>", 396, 3 * line},
        {L"FdtBitEnumControl", L"<OverwriteLabelLines labelLines='-3'/>", 176, 32},
        {L"FdtCaptionControl", L"<OverwriteSize controlWidth=' 250'/>", 250, 20},
        {L"FdtButtonControl", L"<OverwriteSize controlWidth='x'/>", 150, 28},
    };
    // The factory does not take '0x1F' as an id and numbers the controls itself, one higher for
    // each one built. The '-5x' below is read up to its x and gives -5.
    int nextId = 20000;
    for (const auto& [type, content, width, height] : cases) {
        const auto built = Build(Format(L"<%s controlId='0x1F' groupType='2'>%s</%s>", type, content, type));
        // The cast to a reference throws if a control is no layout item, so the test cannot go on
        // with a null pointer.
        const auto& item = dynamic_cast<ILayoutItem&>(*built);
        EXPECT_EQ(built->GetTypeName(), type);
        EXPECT_EQ(built->GetControlId(), nextId++);
        EXPECT_EQ(std::pair(int(item.GetSize().cx), int(item.GetSize().cy)), std::pair(width, height)) << type;
        EXPECT_EQ(item.GetGroupType(), built->GetTypeName() == L"FdtCaptionControl" ? 0 : 2);
    }
    EXPECT_EQ(Build(L"<FdtTextControl controlId='-5x'/>")->GetControlId(), -5);
    // Each control was destroyed at the end of its round or statement and took its windows with
    // it.
    EXPECT_EQ(ChildrenOf(View().Hwnd()).size(), 0u);
}

TEST_F(GenericView, ARefusedControlOrBadLayoutLeavesNoWindowBehind)
{
    // Only the button stays. The next two repeat its id and the picture of the last cannot be
    // found, but the view itself is still shown.
    Show(L"<FdtButtonControl controlId='1'/><FdtTextControl controlId='1'/>"
         L"<FdtBitEnumControl controlId='1'><Bit/></FdtBitEnumControl><FdtImageControl imagePath='missing.bmp'/>");
    const HWND view = View().Hwnd();
    // Counted beside the view, so that a view left half built by a failed Show would be noticed.
    const size_t panes = ChildrenOf(GetParent(view)).size();

    EXPECT_THROW(Build(L"<FdtTextControl groupType=''/>"), std::invalid_argument);
    // The first control is already complete when the second one fails, so its windows have to go
    // as well.
    EXPECT_THROW(Show(L"<FdtTextControl/><FdtTextControl stringLength='many'/>"), std::runtime_error);
    EXPECT_THROW(Show(L"<FdtButtonControl enabled='yes'/>"), std::runtime_error);
    EXPECT_THROW(Show(L"", L"autoSizeLables='True'"), std::runtime_error);
    const CXMLNode description = Element(L"<GenericView><FdtTextControl/></GenericView>");
    EXPECT_FALSE(CApplicationViewBuilder(Controller(), description).CreateGenericView(description, nullptr));

    // The failed attempts must leave the earlier view in place, with its one button.
    EXPECT_EQ(View().Hwnd(), view);
    EXPECT_EQ(ChildrenOf(view).size(), 1u);
    EXPECT_EQ(ChildrenOf(GetParent(view)).size(), panes);
}

TEST_F(GenericView, AbsurdLengthsDoNoHarm)
{
    // These are the largest int and one more, so adding a margin to them would already overflow an
    // int.
    constexpr wchar_t kLengths[] = L"<Location x='2147483647' y='2147483648'/>"
                                   L"<OverwriteSize controlWidth='2147483647' controlHeight='2147483647'/>"
                                   L"<OverwriteLabelLines labelLines='2147483647'/>";
    const std::wstring controls = Format(L"<FdtTextControl>%s</FdtTextControl><FdtCaptionControl>%s</FdtCaptionControl>"
                                         L"<FdtImageControl resourceId='2' width='2147483647' height='-1'/>",
                                         kLengths, kLengths);
    Show(controls);
    // Runs the same lengths through a view without a layout manager, where locations count.
    Show(controls, L"");
    // Four windows of the text control and one of the caption; the image is not relied upon.
    EXPECT_GE(ChildrenOf(View().Hwnd()).size(), 5u);
}

TEST_F(GenericView, AHandlerMayReplaceTheViewOfTheControlThatCalledIt)
{
    // The window is looked up when the function runs, because it does not exist until Show has
    // built the view of that case.
    const auto click = [&](size_t window) { return [=, this] { Click(Window(window)); }; };
    const auto pickFromList = [&] {
        // The size has to be filled in before the call. The open list is a window of its own, so
        // the second click goes there.
        COMBOBOXINFO parts{sizeof parts};
        GetComboBoxInfo(Editor(), &parts);
        Click(Editor());
        Click(parts.hwndList);
    };
    const auto editAddress = [&] {
        // The control is added here because the factory does not build it, which is why the
        // description of this case is empty.
        Type(GetWindow(Add<CFdtIPAddressControl>().Hwnd(), GW_CHILD), L"1");
        LeaveField();
    };
    const std::pair<const wchar_t*, std::function<void()>> cases[] = {
        {L"<FdtButtonControl/>", click(0)},
        {L"<FdtImageControl resourceId='2' actionId='1'/>", click(0)},
        {L"<FdtBitEnumControl><Bit/></FdtBitEnumControl>", click(2)},
        {L"<FdtTextControl/>", [&] { Type(Editor(), L"1"), PressEnter(); }},
        {L"<FdtPackedAsciiControl/>", [&] { Type(Editor(), L"1"), LeaveField(); }},
        {L"<FdtComboBoxControl><Choice/></FdtComboBoxControl>", [&] { SetFocus(Editor()), PressKey(VK_DOWN); }},
        {L"<FdtComboBoxControl><Choice caption='A'/></FdtComboBoxControl>", pickFromList},
        {L"", editAddress},
    };
    handler = [&](CUIEventBase& event) {
        event.SetSemanticError(L"For a control that is gone");
        // Show activates the new view and so raises an event itself; answering that one too would
        // call Show without end.
        if (event.GetType() != EEventType::ViewActivated)
            Show(L"<FdtStaticTextControl label='Next page'/>");
    };
    for (const auto& [description, act] : cases) {
        Show(description);
        act();
        // By now the control that raised the event has been destroyed while its own code was still
        // running. The error it was given must not appear as an alert of the new view.
        EXPECT_EQ(WindowText(Window(0)), L"Next page") << description;
        EXPECT_EQ(View().GetAlertStatus(), 0);
    }
}

TEST_F(GenericView, AButtonRaisesItsTagWhileEditingIsAllowed)
{
    Show(L"<FdtButtonControl tag='t' label='OK' actionId='5' tooltip='Go on'/>");
    EXPECT_EQ(WindowText(Window(0)) + ToolTipOf(Window(0)), L"OKGo on");
    Click(Window(0));
    // The event carries the tag, and the action id 5 from the description does not appear in it.
    EXPECT_EQ(TakeEvents(), Texts{L"Action -1 't'"});
    Feed(L"enabled='false' label='Wait'");
    EXPECT_TRUE(!IsWindowEnabled(Window(0)) && WindowText(Window(0)) == L"Wait");
    // Data without the enabled attribute enables the button again.
    Feed(L"");
    EXPECT_TRUE(IsWindowEnabled(Window(0)));
    AllowEditing(false);
    EXPECT_FALSE(IsWindowEnabled(Window(0)));
}

TEST_F(GenericView, AnImageTakesTheSizeOfItsPictureAndMayRaiseAnAction)
{
    // The bitmap lives until the end of this statement, long enough for its size to be copied.
    const SIZE own = *BitmapSize(LoadBitmapImage(MAKEINTRESOURCEW(2), 0).get());
    // 65538 is 65536 + 2 and shows the picture of resource 2, so only the low 16 bits count. A
    // width alone does not change the size, whereas width and height together do. The image
    // without attributes makes no window, so the third one is Window(1).
    Show(L"<FdtImageControl resourceId='65538' width='100'/><FdtImageControl/>"
         L"<FdtImageControl imagePath='Image/CompanyLogo.bmp' resourceId='9' width='100' height='50' actionId='0'/>");
    EXPECT_EQ(PlaceOf(Window(0)), (Place{8, 8, int(own.cx), int(own.cy)}));
    EXPECT_EQ(PlaceOf(Window(1)), (Place{8, int(own.cy) + 16, 100, 50}));
    Click(Window(0));
    Click(Window(1));
    // The first image has no action id and stays silent, while 0 is a valid id.
    EXPECT_EQ(TakeEvents(), Texts{L"Action 0 ''"});
    AllowEditing(false);
    EXPECT_FALSE(IsWindowEnabled(Window(1)));
}

TEST_F(GenericView, TheLineOfACaptionFollowsItsText)
{
    Show(L"<FdtCaptionControl tag='t'/>");
    const HWND line = ChildrenOf(Window(0)).at(0);
    EXPECT_EQ(PlaceOf(line), (Place{0, 0, 400, 20}));
    Feed(L"label='Limits'");
    const CClientDc screen(Window(0));
    // Text is measured in the font selected into the device context, so the caption's own font is
    // needed to get the same width.
    const CSelection font(screen, WindowFont(Window(0)));
    // The blank is part of the measured text and makes the gap before the line.
    const int start = TextExtent(screen, L"Limits ").cx;
    EXPECT_EQ(PlaceOf(line), (Place{start, 0, 400 - start, 20}));

    const UniqueMemoryDc canvas(CreateCompatibleDC(screen));
    // Made for the screen, because a new memory device context holds a monochrome bitmap and would
    // give one of its kind.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, 400, 20));
    // Declared last and therefore undone first, as a bitmap must not be deleted while it is
    // selected.
    const CSelection selection(canvas.get(), bitmap.get());
    SendMessageW(line, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), 0);
    // The line leaves two pixels free at both ends: it runs from 2 to 397 - start in a window that
    // ends at 399 - start. Row 9 is the shadow and row 10 the highlight.
    for (const auto& [x, y, colour] : {std::tuple{1, 9, COLOR_BTNFACE},
                                       {2, 9, COLOR_BTNSHADOW},
                                       {397 - start, 10, COLOR_BTNHIGHLIGHT},
                                       {398 - start, 10, COLOR_BTNFACE}})
        EXPECT_EQ(GetPixel(canvas.get(), x, y), GetSysColor(colour)) << x;
}

// Builds the two controls that the factory leaves to others.
struct Extension : IFdtControlFactoryExtension
{
    std::unique_ptr<IFdtControl> CreateControl(const CXMLNode& description, const ControlContext& context) override
    {
        const int id = ControlDescription::ReadControlId(description);
        std::unique_ptr<CFdtControlBase> control;
        if (description.Name() == CFdtIPAddressControl::kTypeName) {
            control = std::make_unique<CFdtIPAddressControl>(id, context);
        } else if (description.Name() == CFdtOptionControl::kTypeName) {
            // The choices are set before Create, the label and tag after it, as for the address
            // control.
            auto option = std::make_unique<CFdtOptionControl>(id, context);
            option->SetChoices(ControlDescription::ReadChoices(description));
            control = std::move(option);
        } else {
            // A null result tells the factory that this extension does not know the name either.
            return nullptr;
        }
        control->Create();
        control->SetLabel(description.Attribute(L"label"));
        control->SetTag(description.Attribute(L"tag"));
        return control;
    }
};

// This is the view of docs/controls.png. It stays on the screen for as many seconds as SHOW_CONTROLS says.
TEST_F(GenericView, ShowsEveryTypeOfControl)
{
    constexpr wchar_t kControls[] = LR"(<Controls>
        <FdtCaptionControl label='Segment 1'/>
        <FdtStaticTextControl label='The icon beside each value tells its state.'/>
        <FdtPackedAsciiControl tag='tag' label='Segment tag'/>
        <FdtTextControl tag='voltage' label='Voltage' unit='V' enabled='0'/>
        <FdtTextControl tag='high' label='High limit' unit='V'/>
        <FdtTextControl tag='noise' label='Noise' unit='mV' enabled='0'/>
        <FdtComboBoxControl tag='mode' label='Target mode'><Choice caption='Automatic' tag='8'/></FdtComboBoxControl>
        <FdtIPAddressControl controlId='1' tag='address' label='Address'/>
        <FdtBitEnumControl tag='alarms' label='Alarms'><Bit value='0' label='Low'/><Bit value='1' label='High'/>
        </FdtBitEnumControl>
        <FdtBitEnumeratedControl tag='feeds' label='Power feeds'><BitEnumerator value='1' label='Feed A'/>
          <BitEnumerator value='2' label='Feed B'/></FdtBitEnumeratedControl>
        <FdtOptionControl controlId='2' tag='unit' label='Temperature'><Choice caption='Celsius' tag='c'/>
          <Choice caption='Fahrenheit' tag='f'/></FdtOptionControl>
        <FdtImageControl resourceId='2'/>
        <FdtButtonControl label='Reset'/></Controls>)";
    // The data brings different states together: modified, refreshing, not available, and 45 above
    // the maximum of 32. The view must report the gravest, 6.
    constexpr wchar_t kData[] = LR"(<ViewData><ControlData tag='tag' value='TANK FARM' modified='1'/>
        <ControlData tag='voltage' value='27.4' refreshing='1'/><ControlData tag='noise' available='0'/>
        <ControlData tag='high' value='45'><Validator type='numericRange_double' min='9' max='32'/></ControlData>
        <ControlData tag='mode' value='8'/><ControlData tag='address' value='192.168.0.1'/>
        <ControlData tag='alarms' value='2'/><ControlData tag='feeds' value='3'/></ViewData>)";
    PlaceWindow(top.Hwnd(), RectAt(0, 0, 440, 710));
    PlaceWindow(container.Hwnd(), ClientRect(top.Hwnd()));
    // A local object handed over by reference; it has to outlive the calls of CreateControl below.
    Extension extension;
    factory.SetExtensionFactory(extension);
    Show(L"");
    // The controls are added by hand because this factory has the extension. They come after the
    // layout of the empty view, so DoLayout has to run again, and the data goes in once there are
    // controls to take it.
    for (const CXMLNode& description : Element(kControls).Children())
        View().AddControl(factory.CreateControl(description, {View(), &Controller()}));
    View().GetLayoutManager()->DoLayout();
    View().SetViewData(kData);

    EXPECT_EQ(Element(View().GetListOfControls()).Children().size(), 13u);
    // The 168 is found by itself because each part of the address is a window.
    for (const wchar_t* text : {L"TANK FARM", L"27.4", L"Automatic", L"168", L"Feed B", L"Fahrenheit", L"Reset"})
        EXPECT_TRUE(FindVisibleText(View().Hwnd(), text)) << text;
    EXPECT_EQ(View().GetAlertStatus(), 6);
    EXPECT_EQ(TakeEvents(), Texts{});
    if (const char* seconds = getenv("SHOW_CONTROLS"))
        PumpUntil([] { return false; }, std::chrono::seconds(atoi(seconds)));
}

} // namespace
