#include "model/views/UIService.h"
#include "model/services/AuditService.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MethodFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr char kLayoutFile[] = R"(<Layouts>
  <UILayoutDescription label='for all'/>
  <Group><UILayoutDescription progId="It's.UI" label='{Key}' note='{'/></Group>
  <UILayoutDescription progId="It's.UI" label='second'/>
</Layouts>)";

constexpr wchar_t kViewLayout[] = LR"(<UILayoutDescription><ApplicationArea>
  <GenericView viewId='1'><A tag='3'/></GenericView>
  <GenericView viewId='2'><A tag='2' enabled='0'/><Group><B tag='m_run'/><Image tag=''/><A tag='1'/></Group></GenericView>
</ApplicationArea></UILayoutDescription>)";

// Serves the views above, as a service with menus would.
struct ViewService : CUIService
{
    using CUIService::CUIService;
    std::wstring GetMenuLayoutDescription(const CUserInfo&, std::wstring_view, EMemoryId, uint32_t) override
    {
        return kViewLayout;
    }
};

class UIService : public MethodFixture
{
protected:
    UIService()
    {
        audit.StartService();
        AddMethod(L"m_run", [this](auto&) { ++runs; });
    }

    static std::wstring List(const Texts& tags)
    {
        std::wstring request = L"<ListOfControls>";
        for (const std::wstring& tag : tags)
            request += L"<Control tag='" + tag + L"'/>";
        return request + L"</ListOfControls>";
    }

    int runs = 0;
    TempFolder folder;
    CAuditService audit{dtm, services};
    UIServiceEnvironment uiEnvironment{parameters, services, audit, &operations};
    ViewService ui{uiEnvironment, dtm, folder.Write(L"Layout.xml", kLayoutFile)};
};

TEST_F(UIService, ListedControlsAreParametersOrMethods)
{
    Set(offline, kVoltage, L"31.5");
    const std::wstring data = ui.GetViewData(EMemoryId::Offline, List({L"2", L"99", L"", L"m_run"}));

    EXPECT_EQ(Select(data, L"/ViewData/@preEditActionFlag"), Texts{L"0"});
    EXPECT_EQ(Select(data, L"//@value"), Texts{L"31.50"});
    const Texts controls = Outline(data, L"/ViewData/ControlData");
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[1], L"ControlData");
    EXPECT_EQ(controls[2], L"ControlData tag=m_run label=##Title name= tooltip= onlineMethod=1");
    EXPECT_EQ(Select(ui.GetViewData(EMemoryId::Online, List({L"2"})), L"//@value"), Texts{L"0.00"});
}

TEST_F(UIService, FailedRequestAnswersNoEarlierDocument)
{
    ui.GetViewData(EMemoryId::Offline, List({L"2"}));
    for (const std::wstring& request : Texts{L"<ListOfControls>", List({L"2", L"m_unknown"}),
                                             L"<!DOCTYPE ListOfControls [<!ENTITY e '2'>]>" + List({L"&e;"})})
        EXPECT_EQ(ui.GetViewData(EMemoryId::Offline, request), L"<ViewData />") << request;
    EXPECT_NE(ERROR_OF(ui.GetViewData(EMemoryId{9}, List({}))), 0);
}

TEST_F(UIService, KeysInBracesAreTranslatedButAValueIsLeftAlone)
{
    GetLanguageSupport().SetText(L"Tag", L"{Other}");
    Set(offline, kTag, L"{AB}");
    const std::wstring data = ui.GetViewData(EMemoryId::Offline, List({L"5"}));
    EXPECT_EQ(Select(data, L"//@label"), Texts{L"##Other"});
    EXPECT_EQ(Select(data, L"//@value"), Texts{L"{AB}"});
}

TEST_F(UIService, ViewGivesTheDataOfItsControlsAtAnyDepth)
{
    const std::wstring data = ui.GetViewData(dtm.user, L"UI", EMemoryId::Offline, 2);
    EXPECT_EQ(Select(data, L"/ViewData/ControlData/@tag"), (Texts{L"2", L"m_run", L"1"}));
    EXPECT_EQ(Select(data, L"/ViewData/ControlData/@enabled"), (Texts{L"0", L"1"}));
    EXPECT_EQ(Outline(ui.GetViewData(dtm.user, L"UI", EMemoryId::Offline, 3), L"/*"), Texts{L"ViewData"});
}

TEST_F(UIService, EditActionsAreAnnouncedAndRun)
{
    offline.GetPrimitiveParameter(kCount).SetPreEditAction(500, &operations);
    offline.GetPrimitiveParameter(kVoltage).SetPostEditAction(500, &operations);
    const std::wstring request = List({L"2", L"m_run", L"99", L"1"});
    EXPECT_EQ(Select(ui.GetViewData(EMemoryId::Offline, request), L"//@preEditActionFlag"), Texts{L"1"});

    ui.ExecutePreEditActions(EMemoryId::Offline, request);
    ui.ExecutePreEditActions(EMemoryId::Offline, kViewLayout, 1);
    ui.ExecutePreEditActions(EMemoryId::Offline, kViewLayout, 2);
    EXPECT_EQ(runs, 2);
    ui.ExecutePostEditAction(EMemoryId::Offline, kVoltage);
    EXPECT_EQ(runs, 3);
    ui.ExecutePreEditActions(EMemoryId{9}, request);
    EXPECT_TRUE(log.Has(L"Error in ExecutePreEditActions()"));
}

TEST_F(UIService, AcceptedValuesAreAuditedAndOthersAnsweredWithAText)
{
    offline.GetPrimitiveParameter(kVoltage).SetHandling(EHandling::Read);
    EXPECT_EQ(ui.SetEngineeringValue(EMemoryId::Offline, kVoltage, L"31.5"), L"");
    EXPECT_EQ(ui.SetEngineeringValue(EMemoryId::Offline, kVoltage, L"1x"), L"##EDMERROR_INVALID_NUMBER_FORMAT");
    EXPECT_EQ(ui.SetEngineeringValue(EMemoryId::Offline, kUnknown, L"1"), L"##UISERVICE_NONEXISTENT_PARAM");
    EXPECT_EQ(ui.SetEngineeringValue(EMemoryId{9}, kVoltage, L"1"), L"##UISERVICE_UNKNOWN_ERROR");
    EXPECT_EQ(Select(ui.GetParameterDescription(EMemoryId::Offline, kVoltage), L"//@modified"), Texts{L"1"});
    EXPECT_EQ(ui.GetCategorizedDescription(EMemoryId::Offline, kMode).category, EParameterCategory::Choice);

    EXPECT_EQ(dtm.Calls(), Texts{});
    audit.StartTransaction();
    audit.CommitCachedEvents();
    const Texts events = dtm.Calls(L"AuditTrailEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Select(events[0], L"//@fdt:name | //@fdt:display"), (Texts{L"VOLTAGE", L"0.00", L"31.50"}));
}

TEST_F(UIService, LayoutFileServesEachProgIdOrElseItsDefault)
{
    const auto layout = [&](std::wstring_view progId) {
        return Outline(ui.GetLayoutDescription(dtm.user, progId, EMemoryId::Offline), L"/*").at(0);
    };
    EXPECT_EQ(layout(L"It's.UI"), L"UILayoutDescription progId=It's.UI label=##Key note={");
    EXPECT_EQ(layout(L"x' or '1'='1"), L"UILayoutDescription label=for all");

    CUIService bare(uiEnvironment, dtm, folder.Write(L"Bare.xml", "<UILayoutDescription progId='A'/>"));
    EXPECT_EQ(bare.GetLayoutDescription(dtm.user, L"a", EMemoryId::Offline), L"<UILayoutDescription />");
}

TEST_F(UIService, WithoutItsLayoutFileItReportsOnceAndAnswersEmptyDocuments)
{
    CUIService broken(uiEnvironment, dtm, folder.Path(L"Missing.xml"));
    broken.SetParameterDescriptionBuilder(std::make_unique<CParameterDescriptionBuilder>());
    EXPECT_EQ(broken.GetLayoutDescription(dtm.user, L"UI", EMemoryId::Offline), L"<UILayoutDescription />");
    EXPECT_EQ(broken.GetViewData(EMemoryId::Offline, List({L"1"})), L"<ViewData />");
    EXPECT_EQ(broken.GetParameterDescription(EMemoryId::Offline, kCount), L"<ControlData />");
    EXPECT_EQ(dtm.Errors(), Texts{L"Error Loading UI Description! DTM's User Interfaces won't work!"});
}

} // namespace
