#include "model/services/DocumentationService.h"
#include "dtm/documents/DeviceType.h"
#include "model/menus/MenuBuilder.h"
#include "model/parameters/TimeStamp.h"
#include "model/services/AuditService.h"
#include "tests/support/ModelFixture.h"

namespace {

constexpr int32_t kPrint = 7;

class Documentation : public ModelFixture
{
protected:
    Documentation() { dtm.deviceType = &deviceType; }
    ~Documentation() override { SetTimeStampSource(nullptr); }

    // Lists and variables as "list(variable=display ...)".
    static std::wstring Contents(const CXMLNode& list)
    {
        std::wstring text;
        for (const CXMLNode& child : list.Children()) {
            text += text.empty() ? L"" : L" ";
            text += child.Name() == L"DocumentVariables"
                        ? Contents(child)
                        : child.Attribute(L"name") + L"=" + child.Attribute(L"display");
        }
        return list.Attribute(L"name") + L"(" + text + L")";
    }
    std::wstring Print(bool online = false)
    {
        return Contents(
            GetXMLLoader().LoadFromString(service.GetDocumentation(kPrint, online)).Select(L"/FDT/DocumentVariables"));
    }

    CDeviceType deviceType{L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:DtmDeviceType>"
                           L"<fdt:VersionInformation name='Module' vendor='Maker' version='2' date='2020-01-02'/>"
                           L"</fdt:DtmDeviceType></FDT>"};
    CDocumentationService service{services, parameters, device, dtm};
};

TEST_F(Documentation, SectionsListTheOfflineValuesOfVisibleParameters)
{
    Set(offline, kMode, L"1");
    Set(offline, kFlags, L"10");
    Set(offline, kTag, L"AB");
    offline.GetPrimitiveParameter(kCount).SetVisible(false);
    EXPECT_TRUE(service.AddDocumentation(kPrint, L"", L""));
    EXPECT_FALSE(service.AddDocumentation(kPrint, L"other", L""));
    service.AddSection(9, L"Nine", kPrint);
    service.AddSection(4, L"Four", kPrint);
    EXPECT_FALSE(service.AddSection(4, L"again", kPrint));
    service.AddParameter(kMode, kPrint, 0);
    for (const ParameterId id : {kFlags, kCount, kUnknown, kVoltage, kTag, kVoltage})
        service.AddParameter(id, kPrint, 9);
    service.RemoveParameter(kVoltage, kPrint, 9);

    EXPECT_EQ(Print(), L"(General(##Mode=##On) Nine(##Flags=0x000A ##Tag=AB) Four())");
    EXPECT_EQ(Select(service.GetDocumentation(kPrint, false), L"/FDT/@title"), Texts{L"Module 2"});

    service.RemoveSection(9, kPrint);
    service.RemoveSection(4, kPrint);
    service.SetGeneralSectionName(L"All", kPrint);
    EXPECT_EQ(Print(), L"All(##Mode=##On)");
    EXPECT_EQ(log.Messages(ELogLevel::Error), Texts{});
}

TEST_F(Documentation, NumbersCarryTheirUnitAndAnyRangeNarrowerThanTheirType)
{
    offline.Get<CNumericParameter>(kCount).AddRange(0, 65535);
    offline.Get<CNumericParameter>(kVoltage).AddRange(50, 60);
    offline.Get<CNumericParameter>(kVoltage).AddRange({});
    service.AddDocumentation(kPrint, L"Title", L"");
    service.AddParameter(kCount, kPrint, 0);
    service.AddParameter(kVoltage, kPrint, 0);

    const std::wstring text = service.GetDocumentationByFunctionCall(
        L"<FDT xmlns:func='x-schema:DTMFunctionsSchema.xml'><FDTFunctionCall func:functionId='7'/></FDT>", false);
    EXPECT_EQ(Select(text, L"//fdt:EnumeratorEntry/@name"), Texts{L"##V"});
    EXPECT_EQ(Select(text, L"//@number"), (Texts{L"50.00", L"60.00", L"0.00", L"40.00"}));
}

TEST_F(Documentation, UserTextComesFirstUntilTheDocumentationIsRemoved)
{
    service.AddDocumentation(kPrint, L"Title", L"");
    EXPECT_TRUE(service.AddUserDocumentation(kPrint, L"<broken"));
    EXPECT_FALSE(service.AddUserDocumentation(kPrint, L"<second/>"));
    EXPECT_EQ(service.GetDocumentation(kPrint, false), L"<broken");
    EXPECT_TRUE(log.Has(L"Failed to validate user documentation XML"));

    EXPECT_TRUE(service.RemoveDocumentation(kPrint));
    EXPECT_EQ(service.GetDocumentation(kPrint, false), L"");
    EXPECT_EQ(service.GetDocumentationByFunctionCall(L"<FDT/>", false), L"");
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(Documentation, LayoutFollowsTheNavigationAndReadsStaleValuesUntilOneFails)
{
    CAuditService audit(dtm, services);
    CMenuBuilder menus({parameters, services, audit});
    menus.AddRootMenu(L"UI", false);
    menus.BeginMenu(10, L"outer", L"Outer", true, -1);
    menus.AddParameterControl(kCount, true, false, false, -1);
    menus.AddParameterControl(kVoltage, true, false, false, -1);
    menus.BeginMenu(11, L"inner", L"Inner", true, -1);
    menus.AddParameterControl(kMode, true, false, false, -1);
    menus.EndMenu();
    menus.EndMenu();
    service.AddLayoutDocumentation(kPrint, EMemoryId::Online, L"Title", L"");
    EXPECT_EQ(service.GetDocumentation(kPrint, true), L"");
    EXPECT_EQ(dtm.Errors(), Texts{L"##DOCUMENTATION_SERVICE_CONSTRUCTING_ERROR"});

    service.SetUIService(&menus);
    dtm.functions[kPrint] = L"UI";
    SetTimeStampSource([]() -> int64_t { return 100; });
    const auto age = [&](ParameterId id, int64_t seconds) { online.GetParameter(id)->SetTimeStamp(100 - seconds); };
    age(kCount, 11);
    age(kVoltage, 10);
    age(kMode, 11);
    device.replies = {{kCount, L"0007"}, {kMode, L"01"}};
    Print(true);
    dtm.state = EDtmState::Online;
    Print(false);
    EXPECT_EQ(device.traffic, Texts{});
    EXPECT_EQ(Print(true), L"(Outer(Inner(##Mode=##On) ##Count=7 ##Voltage=0.00))");
    EXPECT_EQ(device.traffic, (Texts{L"R1", L"R3"}));

    age(kCount, 11);
    age(kMode, 11);
    device.fails = {kCount};
    EXPECT_EQ(Print(true), L"(Outer(Inner(##Mode=##On) ##Count=7 ##Voltage=0.00))");
    EXPECT_EQ(device.traffic, (Texts{L"R1", L"R3", L"R1"}));
    EXPECT_EQ(dtm.Errors().back(), L"##ERROR_UPLOAD_PRINT");
}

TEST_F(Documentation, OnlyAPrintableFunctionIsPrinted)
{
    dtm.functions[kPrint] = L"";
    service.RequestPrint(8);
    service.RequestPrint(kPrint);
    EXPECT_EQ(dtm.Calls(), Texts{L"Print 7 1"});
    EXPECT_EQ(log.Messages(), Texts{L"Error requesting printing."});
}

} // namespace
