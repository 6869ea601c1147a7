/*
 * Checks how CFFBusInfoBuilder fills the bus information document, either from the capabilities
 * alone or with values read from a simulated H1 device. The fixture wires one model, one extractor
 * and one builder together; a test changes the capabilities, the device's management objects or
 * the injected faults and then calls Build, with true for the device and false for offline.
 * Results are read back from the builder's XML, the request traffic and the notifications recorded
 * by the fake DTM. Several tests build more than once on the same builder, because what one run
 * leaves in the document matters to the next.
 */
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "host/simulator/module/Module.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFDeviceModel.h"
#include "model/ff/IFFDeviceDescription.h"
#include "model/ff/businfo/FFBusInfoBuilder.h"
#include "model/ff/cff/CffExtractor.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/H1Bench.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using host::EFault;

namespace {

class BusInfo : public testing::Test, public H1Bench, IFFDeviceDescription
{
protected:
    // The capabilities are parsed before the model gets them, and the builder is connected last,
    // when both exist. Node 20 is the address that a device build later shows in DlmeBasicInfo.
    BusInfo() : H1Bench(std::make_shared<host::CModule>())
    {
        device->nodeId = 20;
        UseCapabilities();
        model.InitializeModel({.dtm = dtm, .h1Access = h1, .capabilities = &cff}, *this);
        builder.SetDeviceModel(model);
        builder.SetCffExtractor(cff);
        builder.SetUIManager(dtm);
    }

    // The shipped file, in which the lines with these keys are given other values.
    void UseCapabilities(std::initializer_list<std::pair<std::wstring, std::wstring>> changes = {})
    {
        std::wifstream file(std::filesystem::path(MakeAbsolutePath(L"CFF\\T563Z.cff")));
        std::wstring text(std::istreambuf_iterator<wchar_t>(file), {});
        // A key matches at the start of a line after the first, with one blank on both sides of
        // the equals sign. One that does not match leaves the text unchanged without an error. The
        // dot stops at the line end, so the replacement stays within the line.
        for (const auto& [key, value] : changes)
            text = std::regex_replace(text, std::wregex(L"\n" + key + L" = .*"), L"\n" + key + L" = " + value);
        // Assigned in place, because the model and the builder were given this very object and
        // tests change it after the constructor has run.
        cff = {};
        ASSERT_TRUE(cff.ParseText(text));
    }

    void Define(uint32_t index, std::wstring_view hex)
    {
        device->management.objects.Define(index, CConversions::to_byte_array(hex, true));
    }
    void Refuse(uint32_t index) { channel->Inject({.kind = EFault::DeviceError, .index = index}); }

    // Parses a fresh copy of the XML on each call, so a change to the returned node does not reach
    // the builder. A path that matches nothing gives a node that tests as false.
    CXMLNode Find(const std::wstring& path)
    {
        return GetXMLLoader().LoadFromString(builder.GetXml()).Select(L"//" + path);
    }

    // The attributes at and below an element in document order: "name=value ..." or the values alone.
    static std::wstring Walk(const CXMLNode& element, bool names)
    {
        // A blank precedes each value, hence the substr(1) in Values and Named, which throws if
        // there is no attribute at or below the element. An empty attribute shows as two blanks in
        // a row, or as one at the end.
        std::wstring text;
        for (const CXMLNode& attribute : element.Attributes()) {
            if (!attribute.Name().starts_with(L"xmlns"))
                text += L" " + (names ? attribute.Name() + L"=" : L"") + attribute.Text();
        }
        for (const CXMLNode& child : element.Children())
            text += Walk(child, names);
        return text;
    }
    std::wstring Values(const std::wstring& path) { return Walk(Find(path), false).substr(1); }
    std::wstring Named(const std::wstring& path) { return Walk(Find(path), true).substr(1); }

    void RemoveFromDocument(const std::wstring& path)
    {
        const CXMLNode element = Find(path);
        // Taken before Remove, while the element still belongs to it. The changed copy must be
        // parsed back, or the builder would keep the element.
        const CXMLNode document = element.Document();
        element.Remove();
        builder.Parse(document.Xml());
    }

    static std::wstring Joined(const Texts& texts)
    {
        std::wstring line;
        for (const std::wstring& text : texts)
            line += (line.empty() ? L"" : L" ") + text;
        return line;
    }
    std::wstring Progress() { return Joined(dtm.Notified(ENotification::BusInformationProgress)); }
    // Compares text, so it finds indexes that were read directly one after another, in this order.
    bool WasRead(std::wstring_view indexes) { return Joined(Traffic()).find(indexes) != std::wstring::npos; }

    LogCapture log;
    CCffExtractor cff;
    CFFDeviceModel model;
    CFFBusInfoBuilder builder;

private:
    // The model stays without parameters, commands and views: the builder's reads go to the
    // management objects of the device.
    void InitializeViews(CFFViewService&, const std::wstring&) override {}
    void InitializeMethods(CMethodEnvironment&) override {}
    void InitializeParameters(IVirtualMemory&, ICommonServices*, IOperations*) override {}
    void InitializeCommands(CCommandAssembler&, CCommandSelector&, const std::wstring&) override {}
    void InitializeTransferLists(CUploadService&, CDownloadService&) override {}
    void InitializeMenus(IMenuBuilder&) override {}
    void InitializeIdentity(CFFIdentificationService&) override {}
};

// The percentages of a complete build, the same offline and with a device. An aborted build stops
// earlier in this row.
constexpr wchar_t kAllProgress[] = L"1 10 20 30 50 60 80 100";

TEST_F(BusInfo, AddressesAndTagSurviveTheParameterDocumentAndTheDataSet)
{
    EXPECT_EQ(builder.GetThisNode(), 247);
    builder.ClearDirty();
    builder.SetNodeId(21);
    builder.SetThisNode(22);
    builder.SetPdTag(L"<A> & 'B'  ");
    ASSERT_TRUE(builder.Build(false));
    EXPECT_FALSE(builder.IsDirty());

    CDTMParameterDocument parameters;
    parameters.Initialize(nullptr);
    parameters.SetBusInformation(builder);
    // Taking a document with other content makes a builder dirty; taking back its own content, as
    // the original builder does below, does not.
    CFFBusInfoBuilder taken;
    taken.ClearDirty();
    parameters.GetBusInformation(taken);
    EXPECT_TRUE(taken.IsDirty());
    parameters.GetBusInformation(builder);
    EXPECT_FALSE(builder.IsDirty());

    // A different address first, so that the 22 expected below must come from the loaded text.
    builder.SetThisNode(99);
    builder.LoadFromXML(taken.WriteToXML());
    EXPECT_EQ(builder.GetNodeId(), 21);
    EXPECT_EQ(builder.GetThisNode(), 22);
    EXPECT_EQ(Named(L"fftypes:PdTag"), L"fdt:tag=<A> & 'B'  ");
    EXPECT_TRUE(builder.Build(false));
}

// Each parameter document and each connection reads the address, so a data set without one is not taken.
TEST_F(BusInfo, AStoredDocumentWithoutItsAddressIsRefusedAndTheDocumentStays)
{
    builder.SetThisNode(22);
    const std::wstring intact = builder.WriteToXML();
    // The address is empty, too large for a byte, or absent.
    const std::pair<std::wstring, std::wstring> damages[] = {
        {L"thisNode=\"22\"", L"thisNode=\"\""},
        {L"thisNode=\"22\"", L"thisNode=\"300\""},
        {L"thisNode=\"22\"", L"other=\"22\""},
    };
    for (const auto& [from, to] : damages) {
        std::wstring damaged = intact;
        ASSERT_NE(damaged.find(from), std::wstring::npos) << intact;
        damaged.replace(damaged.find(from), from.size(), to);
        EXPECT_NE(ERROR_OF(builder.LoadFromXML(damaged)), 0) << to;
        EXPECT_EQ(builder.GetThisNode(), 22) << to;
    }
    const std::wstring emptied =
        L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml'><UserDefinedBus/></BusInformation>";
    EXPECT_NE(ERROR_OF(builder.LoadFromXML(emptied)), 0);
    EXPECT_EQ(builder.GetXml(), intact);
}

TEST_F(BusInfo, BadTextsLeaveTheDocumentAndEachCloneIsItsOwn)
{
    const auto clone = builder.Clone();
    builder.ClearDirty();
    EXPECT_NE(ERROR_OF(builder.Parse(L"<BusInformation")), 0);
    // Well-formed XML of another kind is passed over without an error, whereas the broken text
    // above raises one.
    builder.Parse(L"<FDT/>");
    EXPECT_FALSE(builder.IsDirty());
    EXPECT_TRUE(builder.Equals(*clone));

    // The setter accepts 300, and the error comes when the address is read.
    builder.SetNodeId(300);
    EXPECT_FALSE(builder.Equals(*clone));
    EXPECT_THROW(builder.GetNodeId(), std::exception);
    EXPECT_FALSE(static_cast<CFFBusInfoBuilder&>(*clone).Build(false));
}

TEST_F(BusInfo, OfflineBuildWritesTheCapabilitiesAndLeavesDeviceAndMemoryAlone)
{
    // Five VFD objects are announced, but the list expected below still has two. The two schedule
    // objects give two start entries with blank values, and 0x1A comes back as 001a.
    UseCapabilities(
        {{L"IecVersion", L"0x1A"}, {L"NumberOfVfdListObjects", L"5"}, {L"NumberOfFbScheduleObjects", L"2"}});
    Texts reports;
    builder.SetProgressReporter([&](std::wstring_view key, int percent, bool running) {
        if (!running)
            reports.push_back(std::wstring(key) + L" " + std::to_wstring(percent));
    });
    ASSERT_TRUE(builder.Build(false));

    EXPECT_EQ(Progress(), kAllProgress);
    EXPECT_EQ(reports, Texts{L"BUILD_USER_DEFINED_BUSINFO 100"});
    EXPECT_TRUE(channel->Requests().empty());
    EXPECT_EQ(Named(L"SmAgent"), L"smSupport=f83c0000 t1=0 t2=0 t3=0");
    EXPECT_EQ(Named(L"VfdList"), L"fftypes:listCount=2 vfdRef=1 vfdTag=MIB vfdRef=2 vfdTag=FBAP");
    EXPECT_EQ(Named(L"ListOfFbStartEntries"),
              L"fftypes:listCount=2 startTimeOffset= fdt:index= vfdRef= startTimeOffset= fdt:index= vfdRef=");
    // The last value joins the two feature words 0x9000 and 0x80300600 of the shipped file into
    // sixteen digits.
    EXPECT_EQ(Values(L"StackCapabilities"), L"04082000 4 4 252 0104 22 0000900080300600");
    EXPECT_EQ(Values(L"DlmeBasicCharacteristics"), L"01 1 2 20000400");
    EXPECT_EQ(Values(L"PlmeBasicCharacteristics"), L"0 4900000000000000 001a 1 0");
    EXPECT_EQ(Named(L"ListOfScheduleDescriptors"),
              L"fftypes:listCount=1 fftypes:versionNumber= macroCycleDuration= timeResolution=");
    EXPECT_EQ(Named(L"ListOfScheduleDomains"), L"fftypes:listCount=1 fftypes:domain=");

    const std::wstring first = builder.GetXml();
    builder.Build(false);
    EXPECT_EQ(builder.GetXml(), first);
}

TEST_F(BusInfo, DeviceBuildReadsEveryObjectInOrder)
{
    ASSERT_TRUE(builder.Build(true));
    // Object 334 is read in eight parts by sub-index, and 331 follows 335, so the order is not
    // purely numeric.
    EXPECT_EQ(Joined(Traffic()), L"259 260 261 262 263 264 265 266 267 269 270 271 272 "
                                 L"275 276 277 278 279 280 281 282 283 284 285 286 "
                                 L"300 301 302 303 304 305 306 307 308 309 310 311 312 321 322 "
                                 L"332 333 334.1 334.2 334.3 334.4 334.5 334.6 334.7 334.8 335 331 336 337 338 339 "
                                 L"350 351 352 353 354 355 361 362");
    EXPECT_EQ(Progress(), kAllProgress);
    EXPECT_EQ(dtm.Errors(), Texts{});
    EXPECT_EQ(log.Messages(), Texts{});
    EXPECT_EQ(model.GetParameters().GetCurrentMemoryId(), EMemoryId::Online);
}

TEST_F(BusInfo, DeviceBuildFillsEverySection)
{
    ASSERT_TRUE(builder.Build(true));
    const std::pair<const wchar_t*, const wchar_t*> sections[] = {
        {L"T3", L"1440000"},
        {L"SyncAndScheduling", L"52776558133248 115200000 30 52776558101248 16 17 32000"},
        {L"AddressAssignment", L"SIMULATED-0001                   T563Z                            1"},
        {L"FbSchedule/Version", L"0001"},
        {L"FbStartEntry[10]", L"4294967295 0 2"},
        {L"ListControl", L"1"},
        {L"ListCharacteristics", L"05 4 1 4 0 1 1 3"},
        {L"VcrStaticEntry[1]", L"0032 247 0 43 60000 50000 128 1 0000 0 0 0 0 2 0 1 "
                               L"0000000000000000000000000000000000000001000011000000000000000000"},
        {L"VcrDynamicEntry[3]", L"2 0 1 0 1 3 4131 4 5"},
        {L"VcrStatisticsEntry[2]", L"304 false 2 true 3 1000 2000 4 5"},
        {L"DlmeBasicInfo", L"8 6 10 20 4096 12 4 2 1 0"},
        {L"DlmeBasicStatistics", L"100000 200000 3 4 5"},
        {L"DlmeLinkMasterCapabilities", L"7"},
        {L"PrimaryLinkMasterFlag", L"false"},
        {L"BootOperatFunctionalClass", L"2"},
        {L"DlmeLinkMasterInfo", L"4 84 276 4096 400 5000 100 6000"},
        {L"DlmeCurrentLinkSettings", L"8 6 10 37 4096 12 186 2 1 0 4"},
        {L"DlmeConfiguredLinkSettings", L"16 6 5 247 4096 16 0 2 1 0 4"},
        {L"DlmeLinkMasterStatistics", L"7"},
        {L"LastValues", L"300A 10F80000000000000000000000000001 3100 11F80000000000000000000000000002 "
                        L"3200 12F80000000000000000000000000003 3300 13F80000000000000000000000000004"},
        {L"LinkScheduleList", L"7 2 1 07 354 012345 2 07 32000 32 0300 64000 64 2 000700A1B2C3 012C00D4E5F6"},
        {L"ChannelStates", L"0100000000000000"},
        {L"PlmeBasicInfo", L"0 0 1 1 1 73 1"},
    };
    for (const auto& [path, values] : sections)
        EXPECT_EQ(Values(path), values) << path;
    // Six digits and 122 zeros are 64 bytes. C0 in the third byte sets the bits 16 and 17, counted
    // from the highest bit of the first byte.
    EXPECT_EQ(Values(L"LiveListStatusArray"), L"0000C0" + std::wstring(122, L'0'));
    // The eight parts of object 334 with 128 bytes each make 1024 bytes, or 2048 digits.
    EXPECT_EQ(Values(L"MaxTokenHoldTime").size(), 2048u);
    EXPECT_TRUE(Named(L"VcrStatisticsEntry").starts_with(L"fdt:index=302 clearVcrStatistics=false "));

    // What was created is found again, and nothing is created twice.
    const std::wstring first = builder.GetXml();
    // An empty namespace declaration would appear if a created element did not share the default
    // namespace of its parent.
    EXPECT_EQ(first.find(L"xmlns=\"\""), first.npos);
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(builder.GetXml(), first);

    // An offline build keeps what the device gave for DlmeBasicInfo, but reduces both lists in
    // LinkScheduleList to one blank entry.
    ASSERT_TRUE(builder.Build(false));
    EXPECT_EQ(Values(L"DlmeBasicInfo"), L"8 6 10 20 4096 12 4 2 1 0");
    EXPECT_EQ(Values(L"LinkScheduleList"), L"7 2 1 07 354 012345 1    1 ");
    EXPECT_EQ(Values(L"PlmeBasicInfo"), L"0 0 1 1 1 73 1");
}

TEST_F(BusInfo, UnusualValuesAreWrittenSoThatTheDataSetLoadsAgain)
{
    // As a signed number this is -5, and the text expected below has the magnitude, 05.
    Define(262, L"FFFFFFFFFFFFFFFB");
    Define(263, L"FFFFFFFF");
    // XML 1.0 does not allow the character 01, which becomes a blank. 00 ends the text, so the 42
    // after it is dropped, which leaves A, blank, <, blank.
    Define(271, L"41 01 3C 20 00 42" + std::wstring(52, L'0'));
    ASSERT_TRUE(builder.Build(true));
    builder.LoadFromXML(builder.WriteToXML());
    EXPECT_EQ(Named(L"fftypes:CurrentTime"), L"timeValue=05");
    EXPECT_EQ(Named(L"LocalTimeDiff"), L"localTimeDiff=-1");
    EXPECT_EQ(Values(L"fftypes:PdTag"), L"A < ");
}

TEST_F(BusInfo, WhatTheDeviceRefusesOrCutsShortStaysAsItWas)
{
    builder.SetThisNode(33);
    for (const uint32_t index : {260, 303, 337, 355})
        Refuse(index);
    // Three bytes cover the first two values, 9 and 7. The address stays at the 33 set above, and
    // the remaining values stay 0.
    Define(321, L"0009 07");
    // Seven parts instead of eight, for a field of 128 bytes per part. A single AB is filled up
    // with zeros and the 200 bytes of CD are cut, so digit 510 begins the last CD and digit 512
    // the next AB.
    std::vector holdTimes(7, host::Bytes{0xAB});
    holdTimes[1].assign(200, 0xCD);
    device->management.objects.DefineRecord(334, holdTimes);
    ASSERT_TRUE(builder.Build(true));

    // The four refused objects and sub-index 8 of 334, which the record of seven lacks.
    EXPECT_EQ(dtm.Errors().size(), 5u);
    // Skips the eight digits of smSupport. T2, which object 260 would have given, is still 0.
    EXPECT_EQ(Values(L"SmAgent").substr(8), L" 480000 0 1440000");
    // Seventeen empty attributes leave sixteen blanks once the first is cut off.
    EXPECT_EQ(Values(L"VcrStaticEntry[1]"), std::wstring(16, L' '));
    EXPECT_EQ(Values(L"DlmeBasicInfo"), L"9 7 0 33 0 0 0 0 0 0");
    EXPECT_EQ(Values(L"DlmeConfiguredLinkSettings"), L"0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(Values(L"ListOfScheduleDomains"), L"2 000700A1B2C3 ");
    const std::wstring times = Values(L"MaxTokenHoldTime");
    EXPECT_EQ(times.substr(0, 4) + times.substr(510, 6), L"AB00CDAB00");
    // The eighth part starts at digit 7 * 256 = 1792.
    EXPECT_EQ(times.substr(1792), std::wstring(256, L'0'));

    // This time the results of the build before are at stake: without 321 the address stays 33,
    // and without 301 the list keeps its four entries.
    Refuse(321);
    Refuse(301);
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(builder.GetThisNode(), 33);
    EXPECT_EQ(Find(L"ListOfVcrDynamicEntries").Children().size(), 4u);
}

TEST_F(BusInfo, ListsAndOptionalSectionsFollowDeviceAndCapabilities)
{
    UseCapabilities({{L"DynamicsSupportedFlag", L"FALSE"},
                     {L"BasicStatisticsSupportedFlag", L"FALSE"},
                     {L"DlmeLinkMasterCapabilitiesVariable", L"0x0C"}});
    ASSERT_TRUE(builder.Build(true));
    const std::wstring reads = Joined(Traffic());
    // In a full read 309 to 312 and 322 lie within the first row, and 338 and 339 between 337 and
    // 350.
    EXPECT_NE(reads.find(L"305 306 307 308 321 332"), reads.npos);
    EXPECT_NE(reads.find(L"337 350"), reads.npos);
    EXPECT_FALSE(Find(L"ListOfVcrDynamicEntries"));

    UseCapabilities();
    builder.Build(true);
    // 0x64 is 100, expected as 0100. The dynamic entries that the build before created are removed
    // again, while the four static ones stay.
    Define(301, L"00000064 0004 0001 0000 0001 FF 0001 0000");
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(Values(L"ListCharacteristics/Version"), L"0100");
    EXPECT_EQ(Values(L"ListOfVcrDynamicEntries"), L"0");
    EXPECT_EQ(Find(L"ListOfVcrStaticEntries").Children().size(), 4u);
}

TEST_F(BusInfo, WireStatisticsAreFoundThroughTheDirectory)
{
    // 0x85 has the bits 0, 2 and 7 set, which stand for the channels 1, 3 and 8.
    UseCapabilities({{L"ChannelStatisticsSupported", L"0x85"}});
    // Channel 1 finds 70 at byte 24 and channel 3 finds 71 at byte 28, so a channel takes two
    // bytes. Channel 8 would lie fourteen bytes after channel 1, beyond the 29 bytes given here.
    Define(257, std::wstring(48, L'0') + L"70 000000 71"); // too short for channel 8
    Define(0x70, L"09 00000001 00000002 0003 0004 0005");
    Define(0x71, L"09 00000006 00000007 0008 0009 000A");
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(Values(L"ListOfMmeWireStatistics"), L"2 1 1 2 3 4 5 3 6 7 8 9 10");

    // When this service fails, a device build leaves an empty list; the offline build after it
    // removes the element altogether.
    channel->Inject({.kind = EFault::DeviceError, .service = L"FmsGetOdRequest"});
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(Values(L"ListOfMmeWireStatistics"), L"0");

    ASSERT_TRUE(builder.Build(false));
    EXPECT_FALSE(Find(L"ListOfMmeWireStatistics"));
}

TEST_F(BusInfo, DeviceThatCannotBeReachedAtFirstGivesAnOfflineBuild)
{
    // Object 259 is the first one read. A communication error there turns the build into an
    // offline one that still succeeds, with one error shown and no further request.
    channel->Inject({.kind = EFault::CommunicationError, .index = 259});
    EXPECT_TRUE(builder.Build(true));
    EXPECT_EQ(Traffic(), Texts{L"259"});
    EXPECT_EQ(Progress(), kAllProgress);
    EXPECT_EQ(dtm.Errors().size(), 1u);
}

TEST_F(BusInfo, LaterFailureEndsTheBuildAndTheNextOneWorks)
{
    // Once the first object has been read, the same kind of error makes the build fail. What was
    // read before it, such as T1, stays in the document.
    channel->Inject({.kind = EFault::CommunicationError, .index = 303});
    EXPECT_FALSE(builder.Build(true));
    EXPECT_EQ(Progress(), L"1 10 20 30 50");
    EXPECT_EQ(Values(L"T1"), L"480000");
    EXPECT_EQ(Find(L"ListOfVcrStaticEntries").Attribute(L"listCount"), L"1");
    EXPECT_EQ(model.GetParameters().GetCurrentMemoryId(), EMemoryId::Online);

    // The injected fault was used up by one request, so object 303 answers now.
    EXPECT_TRUE(builder.Build(true));
    EXPECT_TRUE(WasRead(L"301 302 303 304"));

    // 0100 is 256, the first value that eight bits cannot hold.
    Define(264, L"0100"); // more than its eight bits
    EXPECT_FALSE(builder.Build(true));
}

TEST_F(BusInfo, MissingElementEndsOnlyItsSection)
{
    for (const wchar_t* path : {L"T2", L"StackMgmt", L"DlmeBasicInfo/ThisLink", L"DlmeCurrentLinkSettings"})
        RemoveFromDocument(path);
    ASSERT_TRUE(builder.Build(true));
    const std::wstring reads = Joined(Traffic());
    // The gaps show what was skipped: without T2 the reads jump from 259 to 262, and without
    // DlmeCurrentLinkSettings 336 is left out.
    for (const wchar_t* neighbours : {L"259 262", L"321 332", L"331 337"})
        EXPECT_NE(reads.find(neighbours), reads.npos) << neighbours;
    // The values 8, 6, 10 and 20 come before ThisLink and were written. The five after it keep
    // their 0, since the section ended there.
    EXPECT_EQ(Values(L"DlmeBasicInfo"), L"8 6 10 20 0 0 0 0 0");

    // Drops the progress recorded so far, so the last line shows two builds: without SMIB the
    // steps 10 and 20 are missing, and without H1NmaVfd the build fails right after 1.
    dtm.Forget();
    RemoveFromDocument(L"SMIB");
    EXPECT_TRUE(builder.Build(false));
    RemoveFromDocument(L"H1NmaVfd");
    EXPECT_FALSE(builder.Build(false));
    EXPECT_EQ(Progress(), L"1 30 50 60 80 100 1");
}

TEST_F(BusInfo, FrameIsServedDuringTheDeviceBuildAndItsAddressHolds)
{
    bool interrupted = false;
    dtm.onNotify = [&](const CFakeDtm::Notification& notification) {
        // The offline build below passes 80 too and would enter this handler again. The exchange
        // is evaluated when the text is 80, and lets the first such call through.
        if (notification.data != L"80" || std::exchange(interrupted, true))
            return;
        EXPECT_TRUE(builder.Build(false));
        // The address is still the one from before the build. The 44 set next ends up in the
        // result, where an undisturbed build has the device's 20.
        EXPECT_EQ(builder.GetThisNode(), 247);
        builder.SetThisNode(44);
    };
    ASSERT_TRUE(builder.Build(true));
    EXPECT_EQ(Values(L"DlmeBasicInfo"), L"8 6 10 44 4096 12 4 2 1 0");
    EXPECT_EQ(Values(L"PlmeBasicInfo"), L"0 0 1 1 1 73 1");
}

} // namespace
