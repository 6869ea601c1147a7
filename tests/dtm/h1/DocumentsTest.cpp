/*
 * Request texts from the builder are compared character by character, and hand-written responses
 * are fed to the extractor to check what it reads. The two halves are independent: no request here
 * is answered by a response. Failures are checked by their number or details, as with a missing
 * description, a value out of range or a list count that does not match its list.
 */
#include "dtm/h1/FFH1XMLBuilder.h"
#include "dtm/h1/FFH1XMLExtractor.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

using namespace CFFH1XMLBuilder;

// What stands inside the root element.
std::wstring Body(const std::wstring& request)
{
    // The search starts at the root because the first '>' in the text belongs to the XML
    // declaration. The last closing tag ends the body.
    const size_t start = request.find(L'>', request.find(L"<FDT")) + 1;
    return request.substr(start, request.rfind(L"</FDT>") - start);
}

// With prefixes of the channel's own choice.
CFFH1XMLExtractor Response(const std::wstring& body)
{
    // The builder writes fftypes, fdt and fms where this text has t, d and m, and the extractor's
    // error paths also use fdt and fms. Elements are therefore found by namespace and not by the
    // prefix in the text.
    return CFFH1XMLExtractor(
        L"<FDT xmlns='x-schema:FdtFFH1CommunicationSchema.xml' xmlns:d='x-schema:FDTDataTypesSchema.xml' "
        L"xmlns:t='x-schema:FdtFFDataTypesSchema.xml' xmlns:m='x-schema:FdtFFFmsSchema.xml' "
        L"t:communicationReference='R'>" +
        body + L"</FDT>");
}

TEST(H1Requests, HaveTheElementsAndPrefixesOfTheSchema)
{
    EXPECT_EQ(
        FmsWriteRequest(L"R", 400, 2, L"0A"),
        LR"(<?xml version="1.0"?><FDT xmlns="x-schema:FdtFFH1CommunicationSchema.xml" )"
        LR"(xmlns:fftypes="x-schema:FdtFFDataTypesSchema.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml" )"
        LR"(xmlns:fms="x-schema:FdtFFFmsSchema.xml"><fms:FmsWriteRequest fftypes:communicationReference="R">)"
        LR"(<fms:AccessSpecificationVar><fftypes:Index fdt:index="400"/></fms:AccessSpecificationVar>)"
        LR"(<fftypes:SubIndex subIndex="2"/><fdt:CommunicationData byteArray="0A"/></fms:FmsWriteRequest></FDT>)");
    // Values at the edges: an ampersand that must be escaped, the largest 16-bit selector, a
    // negative version, and false written as 0.
    EXPECT_EQ(
        Body(FmsInitiateRequest(
            {EFmsConnectOption::FbapConnect, L"R", L"A&B", {1, 16, 65535}, L"V", -1, 2, false, L"p"})),
        LR"(<fms:FmsInitiateRequest connectOption="FBAPConnect" fftypes:communicationReference="R" fdt:tag="A&amp;B" )"
        LR"(versionOdCalling="-1" profileNumberCalling="2" accessProtectionSupportedCalling="0" )"
        LR"(passwordAndAccessGroupsCallingAvailable="p"><fftypes:DataLinkAddress linkId="1" nodeId="16" )"
        LR"(selector="65535"/><fftypes:VfdTag vfdTag="V"/></fms:FmsInitiateRequest>)");
    EXPECT_EQ(
        Body(FmsGetOdRequest(L"R", true, false, EOdNameKind::ProgramInvocation, L"N")),
        LR"(<fms:FmsGetOdRequest fftypes:communicationReference="R" allAttributes="1" startFlag="0">)"
        LR"(<fms:AccessSpecificationOd><fms:PiName fdt:name="N"/></fms:AccessSpecificationOd></fms:FmsGetOdRequest>)");
    // The kind 2 stands for no element the builder writes, so the specification stays empty and
    // the index 1 is dropped.
    EXPECT_TRUE(Body(FmsGetOdRequest(L"R", true, false, EOdIndexKind{2}, 1))
                    .ends_with(L"<fms:AccessSpecificationOd/></fms:FmsGetOdRequest>"));
    // Element 0 is a real value and must be written, not treated as absent.
    EXPECT_TRUE(Body(SmFindTagQuery(L"R", {}, CSmQueryFB{L"T", 0}))
                    .ends_with(LR"(<SmQueryFB fdt:tag="T" elementID="0"/></SmFindTagQuery>)"));
}

TEST(H1Responses, ServiceErrorIsReadWithItsDescriptions)
{
    // The first entry describes the class and the second the code. They go by position: the class
    // is -1 while its entry has index 6.
    const std::wstring start = L"<m:FmsServiceError d:index='401' errorClass='-1' errorCode='3' additionalCode='7'>"
                               L"<m:ErrorDescription><d:EnumeratorEntry index='6' name='Access' descriptor='D'/>";
    const std::wstring end = L"</m:ErrorDescription></m:FmsServiceError>";
    const auto error =
        Response(start + L"<d:EnumeratorEntry index='3' name='Denied'/>" + end).FindFmsServiceError().value();
    EXPECT_EQ(error.objectIndex, 401u);
    EXPECT_EQ(error.errorInfo.errorClass, -1);
    EXPECT_EQ(error.errorInfo.additionalCode, 7);
    EXPECT_EQ(error.errorInfo.descriptions->errorClass.descriptor, L"D");
    EXPECT_EQ(error.errorInfo.descriptions->errorCode.name, L"Denied");

    // One entry is present and [1] is reported missing, so the positions in this path count from
    // 0.
    EXPECT_EQ(GuardKeep([&] { Response(start + end).FindFmsServiceError(); }).GetDetails(),
              L"//fms:ErrorDescription/fdt:EnumeratorEntry[1]/@index");
    // -1 was accepted above and 200 is not, which fits a signed 8-bit value with a limit of 127.
    EXPECT_EQ(GuardKeep([&] { Response(L"<m:FmsServiceError errorClass='200'/>").FindFmsServiceError(); }).GetDetails(),
              L"Value is out of range");
}

TEST(H1Responses, ListsKeepTheirOrderAndTheirCountIsNotTrusted)
{
    const auto reply = [](const std::wstring& count) {
        return Response(L"<R t:vfdRef='2' t:versionOd='-3'><t:IndexList listCount='" + count +
                        L"'><t:Index d:index='9'/><t:Index d:index='5'/></t:IndexList></R>")
            .GetSmReplyVFD();
    };
    // The indexes keep the order of the document, 9 before 5, and are not sorted.
    EXPECT_EQ(reply(L"2").indexes, (std::vector<uint32_t>{9, 5}));
    EXPECT_EQ(reply(L"0").moreVcrl, std::nullopt);
    // Two entries claim to be 4294967295. This must end in error 545 and not in an attempt to make
    // room for that many.
    EXPECT_EQ(ERROR_OF(reply(L"4294967295")), 545);

    const auto entries =
        Response(L"<SmIdentifyResponseEntry d:tag='A' t:devID='1'/><SmIdentifyResponseEntry d:tag='B' t:devID='2'/>")
            .GetSmIdentifyResponse()
            .entries;
    // Stops here if an entry is missing, since entries[1] is read next.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].tag + entries[1].deviceId, L"B2");
}

TEST(H1Responses, OptionalValuesMayBeMissing)
{
    EXPECT_EQ(Response(L"").GetByteArray(), L"");
    EXPECT_EQ(Response(L"<D d:byteArray='0a'/>").GetByteArray(), L"0a");
    // A missing version stays without a value, whereas an attribute that is present but empty
    // reads as false. 65535 must fit without turning negative.
    const auto granted =
        Response(L"<R profileNumberCalled='65535' accessProtectionSupportedCalled=''/>").GetFmsInitiateResponse();
    EXPECT_EQ(granted.odVersion, std::nullopt);
    EXPECT_EQ(granted.profileNumber, 65535);
    EXPECT_EQ(granted.accessProtectionSupported, false);
    // The logical status 'new' is read as the value 3 and does not make the response fail.
    EXPECT_EQ(Response(L"<R logicalStatus='new' physicalStatus='inoperable'/>").GetFmsStatus().logical,
              EFmsLogicalStatus{3});
}

TEST(H1Responses, TheNumberOfObjectDescriptionsIsReadAsThePlatformReadsALong)
{
    const auto count = [](const std::wstring& number) {
        return Response(L"<m:FmsGetOdResponse moreFollows='0' numberOfObjectDescriptions='" + number + L"'/>")
            .GetObjectDescriptions()
            .count;
    };
    EXPECT_EQ(count(L"3"), 3);
    // 258 is 0x102, and 0x02 is what remains.
    EXPECT_EQ(count(L"258"), 2) << "the low byte";
    // A fraction is rounded, not cut off: 2.6 gives 3.
    EXPECT_EQ(count(L"2.6"), 3);
    EXPECT_EQ(ERROR_OF(count(L"three")), 549);
    // 4294967296 is 2 to the power of 32 and does not fit a 32-bit long, so it fails instead of
    // being shortened as 258 was.
    EXPECT_EQ(ERROR_OF(count(L"4294967296")), 549);
}

} // namespace
