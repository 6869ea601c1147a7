#include "base/text/Conversions.h"
#include "base/xml/XmlUtilities.h"
#include "model/ff/businfo/Sections.h"

#include <algorithm>
#include <climits>

namespace {

using CConversions::to_string;
using CXMLUtilities::FindOrAppendChild;
using enum EMibRecord;

// Bits of the link master's capabilities.
constexpr uint8_t kKeepsStatistics = 0x01;
constexpr uint8_t kKeepsLastValues = 0x02;

// Each of the VCR and schedule lists opens with a control variable and its characteristics.
constexpr int kListHeadObjects = 2;

void BuildStackCapabilities(const CXMLNode& section, const CNmRestrictions& limits)
{
    const auto [requests, responses] = limits.fmsFeaturesSupported;
    WriteItems(section, {{L"FasArTypesAndRolesSupported", ToHexText(limits.fasArTypesAndRolesSupported, 4)},
                         {L"MaxDlsapAddressesSupported", to_string(limits.maxDlsapAddressSupported)},
                         {L"MaxDlcepAddressesSupported", to_string(limits.maxDlcepAddressSupported)},
                         {L"DlcepDeliveryFeaturesSupported", to_string(limits.dlcepDeliveryFeaturesSupported)},
                         {L"VersionOfNmSpecSupported", ToHexText(limits.versionOfNmSpecSupported, 2)},
                         {L"AgentFunctionsSupported", to_string(limits.agentFunctionsSupported)},
                         {L"FmsFeaturesSupported", ToHexText(requests, 4) + ToHexText(responses, 4)}});
}

// The static, dynamic and statistics entries follow one another without gaps.
void BuildVcrEntries(const BusInfoBuild& build, const CXMLNode& section, const MibValues& characteristics,
                     uint16_t index)
{
    const auto configured = FindNumber(characteristics, L"NumCurrentlyConfigured");
    if (!configured)
        return;
    if (const CXMLNode list = section.Select(L"ListOfVcrStaticEntries"); list && *configured > 0)
        build.FillList(list, L"VcrStaticEntry", *configured, VcrStaticEntry, index);
    index += *configured;

    if (FindNumber(characteristics, L"DynamicsSupportedFlag") == 1u) {
        build.FillList(FindOrAppendChild(section, L"ListOfVcrDynamicEntries"), L"VcrDynamicEntry", *configured,
                       VcrDynamicEntry, index);
        index += *configured;
    }
    if (const uint32_t count = FindNumber(characteristics, L"NumOfStatisticsEntries").value_or(0)) {
        build.FillList(FindOrAppendChild(section, L"ListOfVcrStatisticsEntries"), L"VcrStatisticsEntry", count,
                       VcrStatisticsEntry, index);
    }
}

void BuildVcrList(const BusInfoBuild& build, const CXMLNode& section, uint16_t first, const CNmRestrictions& limits)
{
    if (!section || !build.readFromDevice || !WriteItems(section, build.Read(VcrListControlVariable, first)))
        return;
    const CXMLNode head = section.Select(L"ListCharacteristics");
    if (!head)
        return;
    const MibValues characteristics = Override(build.Read(VcrListCharacteristics, first + 1),
                                               {{L"MaxEntries", to_string(limits.maxEntries)},
                                                {L"NumPermanentEntries", to_string(limits.numPermanentEntries)},
                                                {L"DynamicsSupportedFlag", to_string(limits.dynamicsSupportedFlag)},
                                                {L"StatisticsSupported", to_string(limits.statisticsSupported != 0)}});
    BuildVcrEntries(build, section, WriteLeadingItems(head, characteristics), first + kListHeadObjects);
}

void BuildDlmeBasic(const BusInfoBuild& build, const CXMLNode& section, uint16_t first, const CNmRestrictions& limits)
{
    const MibValues characteristics{{L"Version", ToHexText(limits.version, 1)},
                                    {L"BasicStatisticsSupportedFlag", to_string(limits.basicStatisticsSupportedFlag)},
                                    {L"DlOperatFunctionalClass", to_string(limits.dlOperatFunctionalClass)},
                                    {L"DlDeviceConformance", ToHexText(limits.dlDeviceConformance, 4)}};
    if (!WriteItems(FindChild(section, L"DlmeBasicCharacteristics"), characteristics) || !build.readFromDevice)
        return;
    if (!WriteItems(section.Select(L"DlmeBasicInfo"), build.Read(DlmeBasicInfo, first + 1)))
        return;
    if (limits.basicStatisticsSupportedFlag) {
        const MibValues statistics = build.Read(DlmeBasicStatistics, first + 2);
        WriteOrAppendItems(FindOrAppendChild(section, L"DlmeBasicStatistics"), statistics);
    }
}

void BuildDlmeLinkMaster(const BusInfoBuild& build, const CXMLNode& section, uint16_t first,
                         const CNmRestrictions& limits)
{
    const uint8_t capabilities = limits.dlmeLinkMasterCapabilitiesVariable;
    if (!WriteItems(section, {{L"DlmeLinkMasterCapabilities", to_string(capabilities)}}) || !build.readFromDevice)
        return;
    if (!WriteItems(section, build.Read(PrimaryLinkMasterFlagVariable, first + 2)) ||
        !WriteItems(section, build.Read(LiveListStatusArray, first + 3)) ||
        !WriteItems(section, build.mib.ReadMaxTokenHoldTime(first + 4)) ||
        !WriteItems(section, build.Read(BootOperatFunctionalClass, first + 5)))
        return;

    if (const CXMLNode info = section.Select(L"DlmeLinkMasterInfo")) {
        WriteItems(info, Override(build.Read(DlmeLinkMasterInfo, first + 1),
                                  {{L"MaxSchedulingOverhead", to_string(limits.maximumSchedulingOverhead)}}));
    }
    build.Fill(section.Select(L"DlmeCurrentLinkSettings/DlmeLinkSettings"), DlmeLinkSettings, first + 6);
    build.Fill(section.Select(L"DlmeConfiguredLinkSettings/DlmeLinkSettings"), DlmeLinkSettings, first + 7);
    if (capabilities & kKeepsStatistics) {
        const MibValues statistics = build.Read(DlmeLinkMasterStatistics, first + 8);
        WriteOrAppendItems(FindOrAppendChild(section, L"DlmeLinkMasterStatistics"), statistics);
    }
    if (capabilities & kKeepsLastValues) {
        const MibValues lastValues = build.Read(LastValues, first + 9);
        WriteOrAppendItems(FindOrAppendChild(section, L"LastValues"), lastValues);
    }
}

// For the values that even a build without device reading writes.
MibValues ReadOrRecall(const BusInfoBuild& build, EMibRecord record, uint16_t index)
{
    return build.readFromDevice ? build.mib.ReadRecord(record, index) : build.mib.GetRecord(record);
}

void BuildLinkScheduleList(const BusInfoBuild& build, const CXMLNode& section, const CNmOdDirectory& directory)
{
    const uint16_t first = directory.linkScheduleListOdIndex;
    if (!section || !WriteItems(section, ReadOrRecall(build, LinkScheduleActivation, first)))
        return;
    MibValues characteristics;
    if (const CXMLNode head = section.Select(L"LinkScheduleListCharacteristics"))
        characteristics = WriteLeadingItems(head, build.Read(LinkScheduleListCharacteristics, first + 1));
    const uint32_t count = std::max(FindNumber(characteristics, L"NumOfSchedules").value_or(0), 1u);

    // The list has room for so many descriptors, and then for as many domains.
    const int capacity = (directory.numberOfObjectsInDllLinkSchedule - kListHeadObjects) / 2;
    const uint16_t firstDescriptor = first + kListHeadObjects;
    if (const CXMLNode list = section.Select(L"ListOfScheduleDescriptors"))
        build.FillList(list, L"ScheduleDescriptor", count, ScheduleDescriptor, firstDescriptor);
    if (const CXMLNode list = section.Select(L"ListOfScheduleDomains")) {
        GenerateList(list, {}, count, [&](uint16_t entry) {
            const uint16_t index = firstDescriptor + capacity + entry;
            return MibValues{{L"ScheduleDomain", build.readFromDevice ? build.mib.ReadObjectText(index) : L""}};
        });
    }
}

void BuildMmeWireStatistics(const BusInfoBuild& build, const CXMLNode& nmib, uint8_t channelMask)
{
    constexpr std::wstring_view kListName = L"ListOfMmeWireStatistics";
    if (const CXMLNode old = nmib.Select(kListName))
        old.Remove();
    if (channelMask == 0 || !build.readFromDevice)
        return;

    const std::vector<uint8_t> directory = CConversions::to_byte_array(build.mib.ReadMmeDirectoryText());
    const auto positionOfIndex = [](size_t channel) { return 22 + 2 * channel; };
    std::vector<size_t> channels;
    for (size_t channel = 1; channel <= CHAR_BIT; ++channel) {
        if ((channelMask >> (channel - 1) & 1) && positionOfIndex(channel) < directory.size())
            channels.push_back(channel);
    }
    GenerateList(nmib.AppendElement(kListName), L"MmeWireStatistics", channels.size(), [&](uint16_t entry) {
        return Override(build.Read(MmeWireStatistics, directory[positionOfIndex(channels[entry])]),
                        {{L"ChannelNumber", to_string(channels[entry])}});
    });
}

bool BuildPlmeBasic(const BusInfoBuild& build, const CXMLNode& section, uint16_t first, const CNmRestrictions& limits)
{
    const MibValues characteristics{{L"ChannelStatisticsSupported", to_string(limits.channelStatisticsSupported)},
                                    {L"MediumAndDataRatesSupported", limits.mediumAndDataRatesSupported},
                                    {L"IecVersion", ToHexText(limits.iecVersion, 2)},
                                    {L"NumOfChannels", to_string(limits.numberOfChannels)},
                                    {L"PowerMode", to_string(limits.powerMode)}};
    const CXMLNode info = FindChild(section, L"PlmeBasicInfo");
    return section && WriteItems(section, ReadOrRecall(build, ChannelStates, first + 1)) &&
           WriteItems(section.Select(L"PlmeBasicCharacteristics"), characteristics) && info &&
           WriteItems(info, ReadOrRecall(build, PlmeBasicInfo, first + 2));
}

} // namespace

// The bridge has an element too, but no values.
void BuildNmib(const BusInfoBuild& build, const CXMLNode& nmib)
{
    const CNmOdDirectory& directory = build.capabilities.GetNetworkManagement().odDirectory;
    const CNmRestrictions& limits = build.capabilities.GetNetworkManagement().restrictions;
    BuildStackCapabilities(nmib.Select(L"StackMgmt/StackCapabilities"), limits);
    build.reportProgress(50);
    BuildVcrList(build, nmib.Select(L"VcrList"), directory.vcrListOdIndex, limits);
    BuildDlmeBasic(build, nmib.Select(L"DlmeBasic"), directory.dlmeBasicOdIndex, limits);
    build.reportProgress(60);
    BuildDlmeLinkMaster(build, nmib.Select(L"DlmeLinkMaster"), directory.dlmeLinkMasterOdIndex, limits);
    BuildLinkScheduleList(build, nmib.Select(L"LinkScheduleList"), directory);
    build.reportProgress(80);
    if (BuildPlmeBasic(build, nmib.Select(L"PlmeBasic"), directory.plmeBasicOdIndex, limits))
        BuildMmeWireStatistics(build, nmib, limits.channelStatisticsSupported);
}
