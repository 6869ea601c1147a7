/*
 * Checks how the two FDT versions treat outgoing calls and documents. The extender for 1.2 allows
 * the calls tested in any state, while the one for 1.2.1 decides by the state of the DTM. The 1.2
 * filter takes parameter, information and function documents and removes or rewrites what that
 * version does not know, which the tests compare as outlines. What it removes is logged, and a
 * document with the wrong root is an error.
 */
#include "dtm/documents/FdtVersionExtender.h"

#include "tests/dtm/documents/Outline.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class FdtVersions : public testing::Test
{
protected:
    static std::wstring Document(const std::wstring& attributes, const std::wstring& content)
    {
        // The namespace declarations come first so that the attributes passed in may use the fdt
        // prefix.
        return L"<FDT xmlns='x-schema:Any.xml' xmlns:appId='x-schema:FDTApplicationIdSchema.xml'" +
               (kDeclareFdt + attributes) + L">" + content + L"</FDT>";
    }

    LogCapture log;
    CFakeDtm dtm;
    CXMLTagFilter_1_2 filter{dtm};
};

} // namespace

TEST_F(FdtVersions, Only121RefusesCallsByState)
{
    using enum EOutgoingCondition;
    // 7 is no known version, so this gives an extender for 1.2 and a message in the log.
    const auto older = CreateFdtVersionExtender(FdtVersionId{7}, dtm);
    const auto newer = CreateFdtVersionExtender(FdtVersionId::Fdt121, dtm);
    EXPECT_EQ(older->GetVersion(), FdtVersionId::Fdt12);
    EXPECT_TRUE(log.Has(L"Unknown Fdt Version, fall back to 1.2"));

    // One column for each state, from Up to Zombie.
    const std::pair<EOutgoingCondition, std::string> rows[] = {
        {GetXMLSchemaPath, "--yyyyyyy-y-"}, {OnPreparedToRelease, "-----------y"},
        {OnUploadFinished, "-------y----"}, {BulkData, "--y-yyyyy-y-"},
        {OnReadResponse, "-------yy-y-"},   {EOutgoingCondition{30}, "------------"}};
    for (const auto& [condition, expected] : rows) {
        std::string allowed;
        for (uint32_t state = 0; state < expected.size(); ++state) {
            dtm.state = EDtmState{state};
            allowed += newer->IsConditionAllowed(condition) ? 'y' : '-';
            EXPECT_TRUE(older->IsConditionAllowed(condition));
        }
        EXPECT_EQ(allowed, expected);
    }
    EXPECT_EQ(newer->GetConditionName(Topology), L"IFdtTopology");
    EXPECT_EQ(newer->GetConditionName(EOutgoingCondition{30}), L"? Unknown Condition ?");
    // The filter of 1.2.1 hands the text back untouched without parsing it; this text is not even
    // XML.
    EXPECT_EQ(newer->GetTagFilter().FilterParameterDocument(L"<as it  is"), L"<as it  is");
}

TEST_F(FdtVersions, FiltersAParameterDocument)
{
    const std::wstring text = Document(L"fdt:modifiedInDevice='1' fdt:dataSetState='default'", LR"(
        <fdt:DtmDeviceType dtmDevTypeID='x' classificationId='flow'>
          <fdt:DeviceIcon deviceGraphicState='oem' path='a'/><fdt:DeviceIcon path='b'/><fdt:DeviceIcon path='c'/>
        </fdt:DtmDeviceType>
        <DtmDevice>
          <fdt:ChannelReference><fdt:ChannelInformation/></fdt:ChannelReference>
          <BusInformation fdt:busCategory='FF'><fdt:BusRedundancy/><UserDefinedBus/><SlaveAddress/></BusInformation>
          <BusInformation/>
          <fdt:SemanticInformation/><fdt:LowerRawValue/><fdt:UpperRawValue/>
          <fdt:LowerRange><fdt:StringData/><fdt:NumberData/></fdt:LowerRange><fdt:UpperRange><fdt:TimeData/></fdt:UpperRange>
        </DtmDevice>)");
    // Of the three icons, b stays: it is the first without a graphic state. The first
    // BusInformation keeps only its UserDefinedBus, and the second, which is empty, goes
    // altogether. A range keeps NumberData but no StringData or TimeData, so the upper one ends up
    // empty.
    EXPECT_EQ(Outline(filter.FilterParameterDocument(text)),
              L"FDT[fdt:dataSetState=default](fdt:DtmDeviceType[classificationId=flow](fdt:DeviceIcon[path=b]) "
              L"DtmDevice(fdt:ChannelReference BusInformation(UserDefinedBus) fdt:LowerRange(fdt:NumberData) "
              L"fdt:UpperRange))");
    // Only the loss of these two elements shows up here. The other removals are logged too, but
    // have to be looked up with Has.
    EXPECT_EQ(log.Messages(), (std::vector<std::wstring>{LR"(Removed element "BusInformation" from ParameterDocument)",
                                                         LR"(Removed element "SlaveAddress" from ParameterDocument)"}));
    EXPECT_TRUE(log.Has(LR"(Removed attribute "fdt:modifiedInDevice" from node "FDT" in ParameterDocument)"));
    EXPECT_EQ(ERROR_OF(filter.FilterParameterDocument(L"<Other/>")), 551);
}

TEST_F(FdtVersions, FiltersAnInformationDocument)
{
    const std::wstring text = Document(L"", LR"(
        <FDTVersion major='1' minor='2' release='1' build='0'/><DtmSchemaPaths/>
        <DtmDeviceTypes>
          <fdt:DtmDeviceType deviceTypeInformationPath='p' classificationId='analyser' dtmDevTypeIDVersion='1'>
            <fdt:BusCategories><fdt:BusCategory><fdt:PhysicalLayer/></fdt:BusCategory></fdt:BusCategories>
            <fdt:DeviceIcon deviceGraphicState='oem' path='a'/><fdt:DeviceIcon deviceGraphicState='device' path='b'/>
            <fdt:DtmDocuments/><fdt:DeviceBitmap/><fdt:DeviceBitmap/><fdt:ClassificationIds/><fdt:DataSetFormats/>
            <fdt:DeviceTypeVariants/>
          </fdt:DtmDeviceType>
          <fdt:DtmDeviceType dtmDevTypeID='x'/>
        </DtmDeviceTypes>)");
    // No icon lacks a graphic state this time, so the first one is kept and loses the attribute.
    // The version shrinks to major and minor. The classification 'analyser' is dropped, whereas
    // 'flow' stays in the parameter document above.
    EXPECT_EQ(Outline(filter.FilterInformationDocument(text)),
              L"FDT(FDTVersion[major=1 minor=2] DtmDeviceTypes(fdt:DtmDeviceType(fdt:BusCategories(fdt:BusCategory) "
              L"fdt:DeviceIcon[path=a]) fdt:DtmDeviceType))");
}

TEST_F(FdtVersions, NewStandardFunctionsBecomeOrdinaryOnes)
{
    const std::wstring text = Document(L"defaultFunctionId='3'", LR"(
        <StandardFunctions moduleId='m'><appId:ApplicationId applicationId='fdtCalibration'/>
          <StandardFunction fdt:name='n' printableStandardFunction='true'>
            <appId:ApplicationId applicationId='fdtIdentify'/><Status/>
          </StandardFunction>
          <StandardFunction><appId:ApplicationId applicationId='FDTIDENTIFY'/></StandardFunction>
        </StandardFunctions>
        <Function><appId:FDTApplicationIds>
          <appId:ApplicationId applicationId='fdtMainOperation'/><appId:ApplicationId applicationId='fdtObserve'/>
        </appId:FDTApplicationIds></Function>)");
    // The application id inside a standard function becomes the label of the ordinary one, and
    // printableStandardFunction becomes printable. Ids are matched by case: FDTIDENTIFY is not
    // recognised, so its element keeps its old name. In the list of an ordinary function
    // fdtMainOperation is removed and fdtObserve stays.
    EXPECT_EQ(Outline(filter.FilterFunctionsDocument(text)),
              L"FDT(Functions[label=fdtCalibration](Function[fdt:name=n label=fdtIdentify printable=true](Status) "
              L"StandardFunction(appId:ApplicationId[applicationId=FDTIDENTIFY])) "
              L"Function(appId:FDTApplicationIds(appId:ApplicationId[applicationId=fdtObserve])))");
}
