/*
 * Checks the reading of capabilities files at two levels. ReadCffLines turns raw text into clean
 * lines, with comments removed and continued lines joined, while CCffExtractor sorts keys and
 * values by section into records for system management, network management and the FBAP. The tests
 * parse short texts written in place, and the last one parses the two installed files. Together
 * they fix which bad input ends a parse and which is passed over.
 */
#include "model/ff/cff/CffExtractor.h"

#include "Product.h"
#include "base/system/Paths.h"
#include "model/ff/cff/CffLineReader.h"

#include <gtest/gtest.h>

namespace {
// Uses EXPECT because a fatal assertion cannot leave a function that returns a value. The
// extractor is handed back even if the parse failed.
CCffExtractor Parsed(std::wstring_view text)
{
    CCffExtractor cff;
    EXPECT_TRUE(cff.ParseText(text));
    return cff;
}

TEST(CffLines, CommentsGoAndContinuedLinesAreJoined)
{
    const std::wstring longValue(5000, L'x');
    // Two slashes start a comment except within quotes, and a single slash is plain text. Outside
    // quotes a backslash continues the line and drops what follows it; blank and comment lines
    // before the continuation are skipped. Within quotes a backslash counts at the line end, so
    // c:\dd keeps its own. In E the quote stays open across the join, which protects the slashes
    // in the second line. G shows that a continuation at the end of the input adds nothing.
    EXPECT_EQ(ReadCffLines(L"// heading\r\n"
                           L"\t[File Header] // why\r\n"
                           L" A = \"http://x\" // gone\r\n"
                           L"B = 1/2\n"
                           L"C = one + \\ dropped\n"
                           L"\n"
                           L"   // between\n"
                           L"    two\n"
                           L"D = \"c:\\dd\"\n"
                           L"E = \"first \\\r\n"
                           L"     second // kept\" // gone\n"
                           L"F = " +
                           longValue + L"\nG = last \\"),
              (std::vector<std::wstring>{L"[File Header]", L"A=\"http://x\"", L"B=1/2", L"C=one + two", L"D=\"c:\\dd\"",
                                         L"E=\"first second // kept\"", L"F=" + longValue, L"G=last"}));
}

TEST(CffExtractor, BadValuesEndTheParseOnlyInStrictSections)
{
    // The flag says whether the parse succeeds. A wrong FileType does no harm until [Device
    // Header] follows, and that section also fails when it comes before [File Header]. Numbers
    // must fit their field: 65536 is one too many for sixteen bits, -1 is refused, and 1F is no
    // number without 0x. The later cases show sections that tolerate a bad word, and the last one
    // that lines under an unknown heading are not credited to the section before it.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"", true},
        {L"[File Header]\nFileType=DownloadFile", true},
        {L"[File Header]\nFileType=DownloadFile\n[Device Header]", false},
        {L"[Device Header]\n[File Header]\nFileType=CapabilitiesFile", false},
        {L"[File Header] \nFileType=CapabilitiesFile\n[Device Header]", true},
        {L"[SM VFD 300]", false},
        {L"[VFD x OD Directory]", false},
        {L"[SM VFD 0]\nVFD_REF=word", true},
        {L"[SM OD Directory]\nVfdListStartingOdIndex=1F", false},
        {L"[Device VFD 1]\nProfileNumber=65536", false},
        {L"[NM VCR Usage 1]\nFasDllLocalAddr=free", false},
        {L"[NM VCR Usage 1]\nFasDllSDAP=URGENT+2", false},
        {L"[Client Restrictions]\nFasDllMaxDlsduSize=-1", false},
        {L"[VFD 2 Resource Block]\nBlock_Index=word", false},
        {L"[VFD 2 Resource Block]\nVendorName=\"word\"", true},
        {L"[VFD 2 Channels]\nChannel1=\"a\"", true},
        {L"[VFD 2 Channels]\nChannelOne=\"a\"", false},
        {L"[NM Restrictions]\nSlotTime=word\nDynamicsSupportedFlag=yes", true},
        {L"[VFD 2 OD Directory]\nNumberOfActionObjects=word", true},
        {L"[VFD 2 Resource Block Defaults]\nDEV_TYPE=word", true},
        {L"[VFD 2 Function Block 1]\nBlock_Index=word", true},
        {L"[VFD 2 Resource Block Example Values]\nBlock_Index=word", true},
        {L"[SM VFD 1]\n[Unknown]\nVFD_REF=word", true},
    };
    for (const auto& [text, parses] : cases)
        EXPECT_EQ(CCffExtractor().ParseText(text), parses) << text;
    // A file that cannot be opened gives false, not an exception.
    EXPECT_FALSE(CCffExtractor().Parse(L"no such file.cff"));
}

TEST(CffExtractor, NumberedSectionsKeepTheFirstRecordOfANumber)
{
    // The second [SM VFD 1] directly follows the first and adds the reference 7 to the same
    // record. The third comes after section 2, and its tag does not replace MIB. Section numbers
    // may be hexadecimal, and a quoted value that resembles a heading remains a value.
    const CCffExtractor cff = Parsed(L"[SM VFD 1]\nVFD_TAG=\"MIB\"\n[SM VFD 1]\nVFD_REF=7\n"
                                     L"[SM VFD 0x02]\nVFD_TAG=\"Function Block Channels]\"\nVFD_REF=9\n"
                                     L"[SM VFD 1]\nVFD_TAG=later\n"
                                     L"[VFD 2 Resource Block]\nBlock_Index=500\n"
                                     L"[VFD 2 Transducer Block 1]\nBlock_Index=100\n"
                                     L"[VFD 3 Resource Block]\nBlock_Index=400\nProfile_Revision=2\nProfile=1\n");

    EXPECT_EQ(cff.GetVfdTag(1), L"MIB");
    EXPECT_EQ(cff.GetSystemManagement().vfds.at(1).vfdRef, 7);
    EXPECT_EQ(cff.GetVfdTag(2), L"Function Block Channels]");
    EXPECT_EQ(cff.GetSystemManagement().vfds.at(2).vfdRef, 9);
    // A number without a record gives an empty tag.
    EXPECT_EQ(cff.GetVfdTag(3), L"");
    EXPECT_EQ(cff.GetResourceBlockIndex(), 400);
    // Three block sections leave two records, and the resource block index is the 400 of VFD 3.
    EXPECT_EQ(cff.GetFBAP().permanentBlocks.size(), 2u);
    EXPECT_EQ(cff.GetFBAP().permanentBlocks.at(400).profileRevision, 2);
}

TEST(CffExtractor, ReadsEveryFormOfValue)
{
    // Unknown and empty names in a sum add no bits, and the 0x2B after it does not replace the
    // result. For StatisticsSupported the later FALSE does win over the 1. Version and
    // VersionOfNmSpecSupported show that keys are compared as a whole, not by their beginning.
    const CCffExtractor cff = Parsed(L"[SM Capability]\nSM_SUPPORT=TIME_SLAVE+UNKNOWN++TIME_SLAVE\nSM_SUPPORT=0x2B\n"
                                     L"[NM Restrictions]\n"
                                     L"FasArTypesAndRolesSupported=QUB_SERVER + QUU_SINK\n"
                                     L"DlcepDeliveryFeaturesSupported=0X1f\n"
                                     L"InterfaceMode=FULL_DUPLEX\nInterfaceMode=half_duplex\n"
                                     L"VersionOfNmSpecSupported=0x0104\nVersion=3\n"
                                     L"DynamicsSupportedFlag=True\nBasicStatisticsSupportedFlag=0xFF\n"
                                     L"StatisticsSupported=1\nStatisticsSupported=FALSE\n"
                                     L"MediumAndDataRatesSupported=0x49ab\n"
                                     L"FmsFeaturesSupported=READ+WRITE , 0x00308000\n"
                                     L"[NM VCR Usage 4]\nFasDllLocalAddr=0x20\nFasDllConfiguredRemoteAddr=FREE\n"
                                     L"FasDllResidualActivitySupported=RESIDUAL\nFmsFeaturesSupported=ALL_FMS\n");

    EXPECT_EQ(cff.GetSystemManagement().capabilities.smSupport, 0x00200000u);
    const CNmRestrictions& limits = cff.GetNetworkManagement().restrictions;
    EXPECT_EQ(limits.fasArTypesAndRolesSupported, 0x04100000u);
    EXPECT_EQ(limits.dlcepDeliveryFeaturesSupported, 31);
    EXPECT_EQ(limits.interfaceMode, 1);
    EXPECT_EQ(limits.versionOfNmSpecSupported, 0x0104);
    EXPECT_EQ(limits.version, 3);
    EXPECT_TRUE(limits.dynamicsSupportedFlag && limits.basicStatisticsSupportedFlag);
    EXPECT_EQ(limits.statisticsSupported, 0);
    // Kept as text, without the prefix and in capitals.
    EXPECT_EQ(limits.mediumAndDataRatesSupported, L"49AB");
    // The comma separates two words: the sum of names gives the first and the hexadecimal number
    // the second. ALL_FMS below has no comma, so its second word is 0.
    EXPECT_EQ(limits.fmsFeaturesSupported, (FmsFeatureWords{0x00300000, 0x00308000}));
    const CNmVcrUsage& vcr = cff.GetNetworkManagement().vcrUsages.at(4);
    EXPECT_EQ(vcr.fasDllLocalAddr, 32u);
    EXPECT_EQ(vcr.fasDllResidualActivitySupported, 1);
    EXPECT_EQ(vcr.fmsFeaturesSupported, (FmsFeatureWords{0xFFFFFF80, 0}));
}

TEST(CffExtractor, ReadsTheInstalledFiles)
{
    // Both files must give the same values apart from the device revision, which is why the loop
    // carries it along. A file that does not parse ends the test, as the values after it would
    // mean nothing.
    for (const auto& [name, revision] : {std::pair{L"CFF\\T563Z.cff", 2}, {L"CFF\\T563ZStrale.cff", 3}}) {
        CCffExtractor cff;
        ASSERT_TRUE(cff.Parse(MakeAbsolutePath(name)));
        EXPECT_EQ(cff.GetVfdTag(CCffExtractor::kManagementVfd), L"MIB");
        EXPECT_EQ(cff.GetVfdTag(CCffExtractor::kApplicationVfd), L"FBAP");
        EXPECT_EQ(cff.GetResourceBlockIndex(), 400);
        EXPECT_EQ(cff.GetSystemManagement().capabilities.smSupport, 0xF83C0000u);
        EXPECT_EQ(cff.GetNetworkManagement().restrictions.fmsFeaturesSupported, (FmsFeatureWords{0x9000, 0x80300600}));
        EXPECT_EQ(cff.GetFBAP().resourceBlockDefaults.at(2).manufacId, kManufacturerId);
        EXPECT_EQ(cff.GetFBAP().resourceBlockDefaults.at(2).devRev, revision);
    }
}
} // namespace
