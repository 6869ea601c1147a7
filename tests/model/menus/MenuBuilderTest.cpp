/*
 * Builds menus through CMenuBuilder and compares the layout XML generated for a user. Calls to
 * Begin and End nest menus under a root, calls to Add put controls into the menu that is open, and
 * the layout is requested once the menus are closed. The fixture opens menu 10, so a test adds its
 * records straight away and then has the view rendered. The expected texts show which control a
 * record gets, which records get none, and when a bare skeleton is returned instead.
 */
#include "model/menus/MenuBuilder.h"
#include "model/parameters/FFValueArray.h"
#include "model/parameters/FmsBooleanParameter.h"
#include "model/parameters/ReferenceParameters.h"
#include "model/services/AuditService.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MethodFixture.h"

namespace {

// Compared character by character in several tests, so even the tab before GenericView belongs to
// the expected text.
constexpr wchar_t kSkeleton[] =
    L"<UILayoutDescription><NavigationArea/><ApplicationArea enableIconTooltip='1'>\t<GenericView viewId='0' "
    L"layoutManager='SingleColumnLayout'/></ApplicationArea></UILayoutDescription>";

class Menus : public MethodFixture
{
protected:
    // The menu 10 is open.
    Menus()
    {
        menus.AddRootMenu(L"UI", false);
        menus.BeginMenu(10, L"top", L"{Top}", true, 77);
    }

    std::wstring View(uint32_t id) { return menus.GetMenuLayoutDescription(dtm.user, L"UI", EMemoryId::Offline, id); }
    // Closes menu 10 before rendering it, so call it once per test, after the last record. Another
    // EndMenu with no menu open is an error.
    Texts Controls()
    {
        menus.EndMenu();
        return Outline(View(10), L"//GenericView[@viewId='10']/*");
    }

    // Declared before the builder, which takes it in its constructor.
    CAuditService audit{dtm, services};
    CMenuBuilder menus{{parameters, services, audit, &operations}};
};

TEST_F(Menus, NavigationShowsWhatTheUsersRolesAllow)
{
    // Menu 11 is limited to two roles, and the anonymous menu within it gets the number 1000001.
    // Menu 12, with its flag false, and menu 0 must not appear in the navigation.
    menus.BeginMenu(11, L"service", L"Service", true, -1);
    menus.AddMenuFlags(UserRole::kOperator | UserRole::kOemService);
    menus.BeginAnonymousMenu(L"Below", L"", true);
    menus.EndMenu();
    menus.EndMenu();
    menus.BeginMenu(12, L"dialog", L"View only", false, -1);
    menus.EndMenu();
    menus.BeginMenu(0, L"nowhere", L"Empty", true, -1);
    menus.EndMenu();
    menus.EndMenu();

    const auto navigation = [&] {
        return Outline(menus.GetLayoutDescription(dtm.user, L"UI", EMemoryId::Offline),
                       L"/*[@progId='UI']/NavigationArea")
            .at(0);
    };
    // The braces in {Top} mark a text to look up, which comes back with ## in front; plain texts
    // such as Service stay as they are.
    EXPECT_EQ(navigation(), L"NavigationArea hide=0 (Entry label=##Top assignedApplicationViewId=10 tag=RootItem)");
    EXPECT_EQ(View(11), kSkeleton);
    // The restriction of menu 11 hides its own view but not that of the menu below it, which can
    // still be requested by number.
    EXPECT_NE(View(1000001), kSkeleton);
    EXPECT_FALSE(menus.FindMenuItem(UserRole::kObserver, L"UI", L"service"));
    EXPECT_EQ(menus.FindMenuItem(UserRole::kObserver, L"UI", L"MenuItem1000001"), menus.GetMenuItem(11)->GetChild(0));

    // The user level is Observer here too; the last flag brings in the restricted menu together
    // with its child.
    dtm.user.SetRights({FdtUserLevel::Observer, false, true});
    EXPECT_EQ(navigation(),
              L"NavigationArea hide=0 (Entry label=##Top assignedApplicationViewId=10 tag=RootItem (Entry "
              L"label=Service assignedApplicationViewId=11 (Entry label=Below "
              L"assignedApplicationViewId=1000001)))");
}

TEST_F(Menus, WhatIsNotRegisteredOrCannotBeWrittenGivesTheSkeleton)
{
    // One parameter that does not exist is enough to turn the whole view into the skeleton.
    menus.AddParameterControl(kUnknown, true, false, false, -1);
    menus.EndMenu();
    EXPECT_EQ(View(10), kSkeleton);
    // Root names are case-sensitive, so ui is not UI.
    EXPECT_EQ(menus.GetMenuLayoutDescription(dtm.user, L"ui", EMemoryId::Offline, 10), kSkeleton);
    EXPECT_EQ(Outline(menus.GetLayoutDescription(dtm.user, L"ui", EMemoryId::Offline), L"/*"),
              Outline(kSkeleton, L"/*"));
    // No memory has this number, and that raises an error instead of giving the skeleton.
    EXPECT_NE(ERROR_OF(menus.GetLayoutDescription(dtm.user, L"UI", EMemoryId{9})), 0);

    // Menu 10 is closed already. The second builder below never had a menu open, so it has nowhere
    // to put a break.
    EXPECT_NE(ERROR_OF(menus.EndMenu()), 0);
    CMenuBuilder empty({parameters, services, audit});
    EXPECT_NE(ERROR_OF(empty.AddRowBreak()), 0);
}

TEST_F(Menus, ParametersGetTheControlOfTheirType)
{
    offline.Get<CNumericParameter>(kVoltage).SetEditFormat(L"%.1f");
    CParameterFactory factory(offline, nullptr);
    // The presentation value selects another control for the same kind of parameter: 2 gives
    // option buttons here, and 1 gives LEDs for the bit enumeration below.
    CEnumParameter& options = *factory.CreateEnumParameter(20, L"OPTIONS", EValueType::EEnum32);
    options.SetPresentationValue(2);
    options.AddPossibleValue(255, L"Last", {});
    factory.CreateBitEnumParameter(21, L"LEDS", EValueType::EBitEnum8)->SetPresentationValue(1);
    factory.CreateStringParameter(22, L"OCTETS", EValueType::EOctetString, 3);
    factory.CreateTimeParameter(23, L"TIME", {});
    factory.Add<CFFValueArray>(24, L"ARRAY", kCount, 2u);
    factory.Add<CFmsBooleanParameter>(25, L"NO_CONTROL");
    // Ten parameters give nine controls, since 25 has none. The third argument is true for ids up
    // to kMode, and 2 and 3 come out with enabled=0; the array 24 has it although its argument is
    // false.
    for (const uint32_t id : {2, 3, 4, 5, 20, 21, 22, 23, 24, 25})
        menus.AddParameterControl(id, true, id <= kMode, true, 8);

    EXPECT_EQ(Controls(),
              (Texts{L"FdtNumericControl tag=2 enabled=0 helpContextID=8 editFormat=%.1f",
                     L"FdtCustomComboBoxControl tag=3 helpContextID=8 enabled=0",
                     L"FdtBitEnumeratedControl tag=4 (BitEnumeratorList (BitEnumerator label=##Two value=2 "
                     L"tooltip=##TwoHelp status=ok) (BitEnumerator label=##Eight value=8 status=ok))",
                     L"FdtTextControl tag=5 helpContextID=8 autoSize=1 stringLength=4",
                     L"FdtOptionControl tag=20 helpContextID=8 (ChoiceCollection (Choice caption=##Last tag=255))",
                     L"FdtLEDControl tag=21 (BitEnumeratorList)", L"FdtTextControl tag=22 autoSize=1 stringLength=3",
                     L"FdtTextControl tag=23 helpContextID=8", L"FdtTextControl tag=24 enabled=0"}));
}

TEST_F(Menus, OtherRecordsGetTheirControlsOrNone)
{
    AddMethod(L"m_shown", {}).SetInfoText(L"Icon");
    AddMethod(L"m_hidden", {}).SetUserFlag(false);
    GetLanguageSupport().SetText(L"Icon", L"C:\\run.ico");
    CParameterFactory factory(offline, nullptr);
    // Index 3 of the array leads to kCount, so the control made for {{3}} below carries the tag 1,
    // not 20.
    factory.Add<CHARTIndexArray>(20, L"ARRAY")->AddElement({3, {kCount}});
    factory.Add<CImageParameter>(21, L"IMAGE", L"Icon");

    // Twelve records give eight controls. Nothing is shown for the method without the user flag,
    // the invisible text, the array without an index and the float bar for kTag.
    menus.AddMethodControl(L"m_shown", true);
    menus.AddMethodControl(L"m_hidden", true);
    menus.AddCaptionControl(L"{Caption}", true);
    menus.AddStaticTextControl(L"not visible", false);
    menus.AddStaticTextControl(L"Text", true);
    menus.AddIndexedParameterControl(20, {{3}}, true, true);
    menus.AddIndexedParameterControl(20, {}, true, true);
    menus.AddParameterControl(21, true, false, false, -1);
    menus.AddImageControl(L"a.png");
    menus.AddFloatBarControl(kVoltage, false, true);
    menus.AddFloatBarControl(kTag, true, true);
    menus.AddCustomDialogControl(6);

    EXPECT_EQ(Controls(),
              (Texts{L"FdtLabelButtonControl tag=m_shown icon=C:\\run.ico buttonText=##METHOD_START actionId=500",
                     L"FdtCaptionControl label=##Caption", L"FdtStaticTextControl label=Text",
                     L"FdtNumericControl tag=1 enabled=0", L"FdtImageControl tag=21 imagePath=C:\\run.ico",
                     L"FdtImageControl tag= imagePath=a.png", L"FdtFloatBarControl tag=2 horizontalBar=0",
                     L"FdtCustomDialogControl tag=6"}));
    // The data lists the tags of the method, the parameters and the image parameter. The picture
    // without a tag and the custom dialog are not in it.
    EXPECT_EQ(Select(menus.GetViewData(dtm.user, L"UI", EMemoryId::Offline, 10), L"//@tag"),
              (Texts{L"m_shown", L"1", L"21", L"2"}));
}

TEST_F(Menus, BreaksPlaceControlsInTwoColumns)
{
    offline.GetPrimitiveParameter(kCount).SetVisible(false);
    menus.AddCaptionControl(L"A", true);
    menus.AddColumnBreak();
    menus.AddCaptionControl(L"B", true);
    menus.AddRowBreak();
    menus.AddCaptionControl(L"C", true);
    menus.AddRowBreak();
    // This control is invisible, and the row break before it is lost with it. D therefore stays in
    // the row of C, which is the last location expected below.
    menus.AddParameterControl(kCount, true, false, false, -1);
    menus.AddCaptionControl(L"D", true);
    menus.SetVerticalDivider(false);
    menus.EndMenu();

    EXPECT_EQ(Outline(View(10), L"//Location"), (Texts{L"Location newRow=1 column=0", L"Location newRow=0 column=1",
                                                       L"Location newRow=1 column=0", L"Location newRow=0 column=0"}));
    // The values are the view number, the layout that the column break led to, the divider
    // switched off, and the help number given to BeginMenu.
    EXPECT_EQ(Select(View(10), L"//GenericView[@viewId='10']/@*"), (Texts{L"10", L"DoubleColumnLayout", L"0", L"77"}));
}

TEST_F(Menus, AnItemFindsItsRecordsAndNothingOutsideItsLists)
{
    menus.AddFloatBarControl(kVoltage, true, true);
    menus.AddParameterControl(kVoltage, true, false, false, -1);
    IMenuItem& item = *menus.GetMenuItem(10);
    // Two records have the same id, and the first one added is found.
    EXPECT_EQ(item.FindControl(kVoltage), item.GetControl(0));
    // Two records have the positions 0 and 1, so -1 and 2 are just outside and give null.
    EXPECT_FALSE(item.FindControl(kCount) || item.GetControl(-1) || item.GetControl(2));
    EXPECT_FALSE(item.GetChild(-1) || item.GetChild(0));
}

TEST_F(Menus, MenuWithoutRecordsShowsTheDevicePicture)
{
    // A menu without records is not an empty view but gets one image control; its path is empty in
    // this fixture.
    EXPECT_EQ(Controls(), Texts{L"FdtImageControl tag= imagePath="});
}

} // namespace
