/*
 * Tests the branding data that is installed with the DTM and the information document filled from
 * it. The branding manager loads its file once and then answers by device name with paths,
 * identification and a template; the document takes that template and lists, edits and adds device
 * types. Two further tests use small texts of their own to check the order of written elements and
 * what happens when data is missing.
 */
#include "dtm/documents/DTMInformationDocument.h"

#include "base/system/Paths.h"
#include "dtm/documents/BrandingManager.h"
#include "dtm/documents/DeviceType.h"
#include "tests/dtm/documents/Outline.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class InstalledBranding : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // loaded data.
        ASSERT_TRUE(branding.Initialize(L".\\XML\\DTMInfo.xml"));
        information.LoadTemplate(branding.GetDTMInformation().Xml());
    }

    LogCapture log;
    CBrandingManager branding;
    CDTMInformationDocument information;
};

} // namespace

TEST_F(InstalledBranding, ListsBothEditionsWithAllTheirFiles)
{
    const std::wstring names[] = {L"T563Z", L"T563Z Strale"};
    ASSERT_EQ(information.GetDeviceTypeCount(), 2);
    CDeviceType type;
    // Ends when GetDeviceType finds no further type. The count checked above keeps the index
    // inside the two names.
    for (int32_t i = 0; information.GetDeviceType(i, type); ++i) {
        const std::wstring& name = names[i];
        EXPECT_EQ(type.GetVerInfo_Name(), name);
        EXPECT_NE(type.GetManufacturerId(), 0u);
        EXPECT_TRUE(type.HasProtocol(L"036D1691-387B-11D4-86E1-00E0987270B9"));
        // The same id as above in small letters: either case has to match.
        EXPECT_TRUE(branding.GetDeviceIdentInformation(name, L"036d1691-387b-11d4-86e1-00e0987270b9"));
        EXPECT_TRUE(FileExists(branding.GetCFFFilePath(name)));
        EXPECT_TRUE(FileExists(branding.GetDeviceIconPath(name)));
        EXPECT_TRUE(FileExists(branding.GetDevicePicturePath(name)));
    }
    EXPECT_TRUE(branding.GetCFFFilePath(names[1]).ends_with(L"\\CFF\\T563ZStrale.cff"));
    EXPECT_TRUE(FileExists(branding.GetLargeDevicePicturePath(L"")));
    EXPECT_TRUE(FileExists(branding.GetCompanyLogoPath()));
    EXPECT_TRUE(FileExists(branding.GetAboutFilePath()));
    EXPECT_FALSE(branding.GetDeviceIdentInformation(names[0], L"other"));
    EXPECT_EQ(branding.GetDTMInformation().SelectAll(L".//fdt:DtmDeviceType").size(), 2u) << "a fresh copy each time";
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(InstalledBranding, ADeviceTypeIsEditedInPlace)
{
    CDeviceType listed;
    EXPECT_FALSE(information.GetDeviceType(-1, listed));
    ASSERT_TRUE(information.GetDeviceType(1, listed));
    // The type handed out refers to its element in the document, so the icon shows up in the
    // document's own XML without being written back.
    listed.AddDeviceIcon(kNoGraphicState, L"icon");
    EXPECT_EQ(Outline(information.GetXML(), L"//fdt:DtmDeviceType[1]/fdt:DeviceIcon"), L"fdt:DeviceIcon[path=icon]");

    // Made from the written text, this is a separate type that is equal at first. With another id
    // it is no longer found until it is added.
    CDeviceType other(listed.WriteToXML());
    EXPECT_TRUE(information.ContainsDeviceType(other));
    other.SetDtmDevTypeID(L"another");
    EXPECT_FALSE(information.ContainsDeviceType(other));
    information.AddDeviceType(&other);
    EXPECT_TRUE(information.ContainsDeviceType(other));
}

TEST(InformationDocument, WritesVersionsAndSchemaPaths)
{
    CDTMInformationDocument information;
    EXPECT_EQ(ERROR_OF(information.GetXML()), 528);
    information.LoadTemplate(
        std::wstring(L"<FDT xmlns='x-schema:DTMInformationSchema.xml'") + kDeclareFdt +
        L"><DtmInfo><FDTVersion major='1'/><fdt:VersionInformation/><DtmDeviceTypes/></DtmInfo></FDT>");
    // A version with only the major number cannot be read and gives 550; setting all four numbers
    // below repairs that.
    EXPECT_EQ(ERROR_OF(information.GetFdtVersion()), 550);

    information.SetFdtVersion({1, 2, 1, 0});
    information.SetVersionInformation(L"n", L"v", L"2", L"d");
    information.AddSchemaPath(L"A", L"a");
    information.AddSchemaPath(L"B", L"b");

    EXPECT_TRUE((information.GetFdtVersion() == CDTMInformationDocument::Version{1, 2, 1, 0}));
    // The template has no DtmSchemaPaths. The first path creates it between the version
    // information and the device types, and later paths go in front, so B stands before A.
    EXPECT_EQ(
        Outline(information.GetXML()),
        L"FDT(DtmInfo(FDTVersion[major=1 minor=2 release=1 build=0] "
        L"fdt:VersionInformation[name=n vendor=v version=2 date=d] DtmSchemaPaths("
        L"DtmSchemaPath[fdt:busCategory=B fdt:path=b] DtmSchemaPath[fdt:busCategory=A fdt:path=a]) DtmDeviceTypes))");
}

TEST(BrandingManager, FailuresAreLoggedAndGiveNothing)
{
    LogCapture log;
    TempFolder folder;
    CBrandingManager branding;
    EXPECT_FALSE(branding.Initialize(folder.Path(L"missing.xml")));
    EXPECT_FALSE(branding.Initialize(folder.Write(L"other.xml", "<Other/>")));
    EXPECT_FALSE(branding.GetDTMInformation());
    EXPECT_EQ(branding.GetAboutFilePath(), L"");
    // The two failed loads and the two queries without data leave one error between them.
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 1u);

    EXPECT_TRUE(branding.Initialize(folder.Write(L"small.xml", R"(<DTMBrandingData><SupportedDeviceTypes>
        <DeviceType name="it's"><CFFFile path="C:\a.cff"/><DeviceIcon/></DeviceType>
        </SupportedDeviceTypes></DTMBrandingData>)")));
    // Succeeds with the same file that failed above, because data is already loaded.
    EXPECT_TRUE(branding.Initialize(folder.Path(L"other.xml"))) << "the earlier data stays";
    EXPECT_EQ(branding.GetCFFFilePath(L"it's"), L"C:\\a.cff");
    // Pasted unquoted into an XPath condition, this name would match any device. It has to be
    // compared as plain text, like the apostrophe in "it's", and so finds nothing.
    EXPECT_EQ(branding.GetCFFFilePath(L"' or ''='"), L"");
    // The icon element exists but has no path, which also gives an empty text.
    EXPECT_EQ(branding.GetDeviceIconPath(L"it's"), L"");
    EXPECT_FALSE(branding.GetDTMInformation());
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 4u);
}
