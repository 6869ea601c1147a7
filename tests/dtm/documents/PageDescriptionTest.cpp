/*
 * Small pages and control descriptions are built through the writer calls, and each result is
 * compared as one outline line. That single string pins down nesting, element order, attribute
 * order and which attributes are left out. The writers take no target for a control: it lands in
 * the view written last, so the order of the calls is itself part of the input.
 */
#include "dtm/documents/ControlConstraints.h"
#include "dtm/documents/MethodPageNodes.h"

#include "tests/dtm/documents/Outline.h"

#include <gtest/gtest.h>

using ELayout = MethodPageNodes::ELayout;

TEST(MethodPageNodes, ControlsGoIntoTheLatestView)
{
    MethodPageNodes page(GetXMLLoader().LoadFromString(L"<MethodPage><UILayoutDescription/></MethodPage>"));
    page.WriteGenericView(1, ELayout::Dummy, true, 31);
    page.WriteFdtStaticTextControl(10, L"", L"a");
    // The size goes to the control written just before, number 10. The width of 0 leaves no
    // attribute, so OverwriteSize shows controlHeight=20 alone.
    page.WriteControlSize(0, 20);
    page.WriteFdtTextControl(11, L"", L"b", -1);
    page.WriteGenericView(2, ELayout::SingleColumn, false, 0);
    page.WriteFdtButtonControl(12, L"t", L"c", 0);
    // The group type joins the latest control too, here the button, as groupType=2.
    EXPECT_TRUE(page.WriteGroupType(2));
    page.WriteFdtCaptionControl(13, L"d");

    EXPECT_EQ(Outline(page.GetXml()),
              L"MethodPage(UILayoutDescription(ApplicationArea("
              L"GenericView[layoutManager=DummyLayout autoSizeLables=1 helpContextId=31 viewId=1]("
              L"FdtStaticTextControl[controlId=10 label=a](OverwriteSize[controlHeight=20]) "
              L"FdtTextControl[controlId=11 label=b tag=]) GenericView[layoutManager=SingleColumnLayout viewId=2]("
              L"FdtButtonControl[controlId=12 label=c tag=t actionId=0 groupType=2] "
              L"FdtCaptionControl[controlId=13 label=d]))))");
}

TEST(MethodPageNodes, AnEmptyDocumentHasNoViewForAControl)
{
    MethodPageNodes page(GetXMLLoader().CreateDocument());
    // Without a control the size is dropped silently, the group type answers false, and a new
    // control throws because there is no view to hold it.
    page.WriteControlSize(1, 1);
    EXPECT_FALSE(page.WriteGroupType(1));
    EXPECT_THROW(page.WriteFdtCaptionControl(1, L""), _com_error);
    EXPECT_EQ(Outline(page.GetXml()), L"UILayoutDescription");
}

TEST(ControlConstraints, AValidatorIsOverwrittenAndEntriesAccumulate)
{
    const CXMLNode data = GetXMLLoader().LoadFromString(L"<ControlData/>").Root();
    WriteValidator(data, false, L"0", L"1");
    WriteChoiceCollection(data, L"Off", L"0");
    WriteValidator(data, true, L"-1.5", L"2");
    WriteChoiceCollection(data, L"On", L"1");
    // UINT32_MAX has to come out unsigned, as 4294967295 and not as -1.
    WriteBitEnumeratorList(data, L"All", UINT32_MAX, L"tip", L"ok");
    EXPECT_EQ(Outline(data), L"ControlData(Validator[type=numericRange_double min=-1.5 max=2] "
                             L"ChoiceCollection(Choice[caption=Off tag=0] Choice[caption=On tag=1]) "
                             L"BitEnumeratorList(BitEnumerator[label=All value=4294967295 tooltip=tip status=ok]))");
}
