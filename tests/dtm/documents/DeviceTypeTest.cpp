/*
 * Tests a device type as an editable XML element: it is built from an init document or loaded from
 * its own written form, changed through setters and adders, and read back by getters or as an
 * outline of its XML. A dirty mark follows the changes, and loading or ClearDirty resets it. The
 * tests fix where new children are placed, which icon or document answers a query, how protocols
 * are sorted by requirement, and how a file supplies the device type information.
 */
#include "dtm/documents/DeviceType.h"

#include "tests/dtm/documents/Outline.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// As a frame hands it over: deep in a document that declares the prefix at its root.
std::wstring InitDocument(const std::wstring& content = {}, const std::wstring& attributes = {})
{
    // Both arguments go into the text as they are, so they must be well-formed XML already.
    return std::wstring(L"<FDT xmlns='x-schema:DTMInitSchema.xml'") + kDeclareFdt + L"><fdt:DtmDeviceType " +
           attributes + L">" + content + L"</fdt:DtmDeviceType></FDT>";
}

} // namespace

TEST(DeviceType, SurvivesSavingAndLoading)
{
    CDeviceType original(
        InitDocument(L"<fdt:VersionInformation name='T563Z' date='2009-03-07'/>", L"manufacturerId='17'"));
    EXPECT_TRUE(original.IsDirty());

    CDeviceType loaded;
    // Without a document neither reading nor writing is possible; both give 528.
    EXPECT_EQ(ERROR_OF(loaded.GetVerInfo_Name()), 528);
    EXPECT_EQ(ERROR_OF(loaded.SetDtmDevTypeID(L"id")), 528);
    loaded.LoadFromXML(original.WriteToXML());
    // A document without a device type is refused with 526. The checks below still see the type
    // loaded before, so a failed load leaves it alone.
    EXPECT_EQ(ERROR_OF(loaded.LoadFromXML(L"<FDT/>")), 526);

    EXPECT_FALSE(loaded.IsDirty());
    EXPECT_TRUE(loaded.IsEqual(original));
    EXPECT_EQ(loaded.GetVerInfo_Name(), L"T563Z");
    EXPECT_EQ(loaded.GetVerInfo_Vendor(), L"");
    EXPECT_EQ(loaded.GetManufacturerId(), 17u);
    // An attribute that is missing reads as an empty text, as with the vendor, but a missing id
    // cannot be turned into a number and throws.
    EXPECT_THROW(loaded.GetDeviceTypeId(), std::invalid_argument);
    EXPECT_NE(loaded.GetVerInfo_Date(true), L"");

    loaded.SetVersionInfo(L"T563Z", L"", L"", L"no date");
    EXPECT_TRUE(loaded.IsDirty());
    EXPECT_FALSE(loaded.IsEqual(original));
    EXPECT_THROW(loaded.GetVerInfo_Date(true), _com_error);
    // Here the whole VersionInformation element is missing, not just an attribute of it, and that
    // is an error.
    EXPECT_EQ(ERROR_OF(CDeviceType(InitDocument()).GetVerInfo_Name()), 558);
}

TEST(DeviceType, ChildrenGoInSchemaOrderWithTheNewestFirst)
{
    LogCapture log;
    CDeviceType type(InitDocument());
    // A supported format needs a current one before it. This call only leaves a message in the
    // log, and "early" does not appear in the outline.
    type.AddSupportedDataSetFormat(L"early", FdtLevelOfSupport::Full, L"");
    EXPECT_EQ(log.Messages().size(), 1u);

    type.AddCurrentDataSetFormat(L"new", L"");
    type.AddSupportedDataSetFormat(L"old", FdtLevelOfSupport::Partial, L"");
    type.AddDeviceBitmap(kNoGraphicState, L"b");
    type.AddDtmDocument(FdtDocumentClassification::Help, 7, {FdtDocumentReference::Exe, L"L", L"h.exe", L"-x"});
    type.AddDeviceIcon(kNoGraphicState, L"replaced");
    type.AddDeviceIcon(FdtDeviceGraphicState::Oem, L"o");
    // Takes the place of the earlier icon without a state. The oem icon, added in between, went
    // ahead of that one and so still stands first.
    type.AddDeviceIcon(kNoGraphicState, L"i");
    type.AddBusCategory(L"A", L"", kSupportedAndRequired);
    // 3 is not one of the requirements that write an entry, so category B stays without children,
    // while A gets one entry for supported and one for required.
    type.AddBusCategory(L"B", L"Bus", FdtProtocolRequirement{3});
    type.SetVersionInfo(L"n", L"v", L"1", L"");

    // The version information was added last but comes first: the schema decides between kinds of
    // children. Within a kind the newest leads, so B stands before A. A bitmap without a state
    // gets an empty attribute, where an icon gets none.
    EXPECT_EQ(Outline(type.WriteToXML()),
              L"fdt:DtmDeviceType(fdt:VersionInformation[name=n vendor=v version=1 date=] "
              L"fdt:BusCategories(fdt:BusCategory[busCategory=B busCategoryName=Bus] fdt:BusCategory[busCategory=A]("
              L"fdt:CommunicationTypeEntry[communicationType=supported] "
              L"fdt:CommunicationTypeEntry[communicationType=required])) "
              L"fdt:DeviceIcon[deviceGraphicState=oem path=o] fdt:DeviceIcon[path=i] "
              L"fdt:DtmDocuments(fdt:DtmDocument[label=L documentClassification=help documentLanguageId=7]("
              L"fdt:DocumentExe[file=h.exe parameters=-x])) fdt:DeviceBitmap[deviceGraphicState= path=b] "
              L"fdt:DataSetFormats(fdt:Current[dataSetID=new] "
              L"fdt:Supported[dataSetID=old levelOfSupport=partial description=]))");
    EXPECT_EQ(type.GetCurrentDataSetFormat(), L"new");
}

TEST(DeviceType, AnUnmarkedProtocolCountsAsRequired)
{
    CDeviceType type(InitDocument(L"<fdt:BusCategories><fdt:BusCategory busCategory='Unmarked'/></fdt:BusCategories>"));
    // The one category carries no entry and so counts as required, which leaves nothing to extract
    // as supported.
    EXPECT_EQ(ERROR_OF(type.ExtractSupportedProtocols()), 536);
    type.AddBusCategory(L"S", L"", FdtProtocolRequirement::Supported);
    type.AddBusCategory(L"R", L"", FdtProtocolRequirement::Required);
    type.ClearDirty();

    const std::wstring required =
        L"FDT(fdt:BusCategories(fdt:BusCategory[busCategory=R](fdt:CommunicationTypeEntry[communicationType=required]) "
        L"fdt:BusCategory[busCategory=Unmarked](fdt:CommunicationTypeEntry[communicationType=required])))";
    EXPECT_EQ(Outline(type.ExtractRequiredProtocols()), required);
    // Asked twice because the result spells out an entry for the unmarked category. Neither that
    // entry nor the dirty mark may show up in the type itself.
    EXPECT_EQ(Outline(type.ExtractRequiredProtocols()), required);
    EXPECT_FALSE(type.IsDirty());
    EXPECT_EQ(
        Outline(type.ExtractSupportedProtocols(), L"//fdt:BusCategories"),
        L"fdt:BusCategories(fdt:BusCategory[busCategory=S](fdt:CommunicationTypeEntry[communicationType=supported]))");
    // Protocol ids are compared without regard to case.
    EXPECT_TRUE(type.HasProtocol(L"UNMARKED"));
    EXPECT_FALSE(type.HasProtocol(L"other"));
}

TEST(DeviceType, FindsIconsAndDocuments)
{
    using enum FdtDeviceGraphicState;
    constexpr auto kHelp = FdtDocumentClassification::Help;
    CDeviceType type(InitDocument(L"<fdt:DeviceIcon path='any'/>"));
    EXPECT_EQ(type.GetDeviceIcon(Diagnosis), L"any");
    type.AddDeviceIcon(Oem, L"oem");
    // The icon without a state answered for Diagnosis while it was alone; beside the oem icon it
    // no longer does.
    EXPECT_EQ(type.GetDeviceIcon(Diagnosis), L"");
    EXPECT_EQ(type.GetDeviceIcon(Oem), L"oem");

    type.AddDtmDocument(kHelp, 0, {FdtDocumentReference::File, L"neutral", L"a.chm"});
    EXPECT_EQ(type.GetDtmDocument(kHelp, 5).value().path, L"a.chm");
    type.AddDtmDocument(kHelp, 1031, {FdtDocumentReference::Url, L"German", L"b.htm"});
    // As with the icons, the neutral document served language 5 only while it was the sole one.
    // Asking for language 0 now gives b.htm, the newer document, not a.chm.
    EXPECT_FALSE(type.GetDtmDocument(kHelp, 5));
    EXPECT_EQ(type.GetDtmDocument(kHelp, 1031).value().kind, FdtDocumentReference::Url);
    EXPECT_EQ(type.GetDtmDocument(kHelp, 0).value().path, L"b.htm");
    EXPECT_FALSE(type.GetDtmDocument(FdtDocumentClassification::Miscellaneous, 0));
}

TEST(DeviceType, TakesItsInformationFromAFile)
{
    LogCapture log;
    TempFolder folder;
    CFakeDtm dtm;
    CDeviceType type(InitDocument(), &dtm);
    type.ClearDirty();
    // A file that cannot be read is logged and changes nothing, so the type stays clean.
    type.SetDeviceTypeInformationFromFile(folder.Path(L"missing"));
    EXPECT_FALSE(type.IsDirty());
    EXPECT_EQ(log.Messages().size(), 1u);

    type.SetDeviceTypeInformationFromFile(folder.Write(L"full", "a<b"));
    EXPECT_EQ(Outline(type.WriteToXML()), L"fdt:DtmDeviceType[deviceTypeInformation=a<b]");

    dtm.fdtVersion = FdtVersionId::Fdt121;
    // With Fdt121 the path is recorded as well, which the outline above does not have. The empty
    // file leaves the earlier text in place.
    type.SetDeviceTypeInformationFromFile(folder.Write(L"empty", ""));
    EXPECT_EQ(type.GetDeviceTypeInformation(), L"a<b");
    EXPECT_EQ(type.GetDeviceTypeInformationPath(), folder.Path(L"empty"));
}
