#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"
#include "model/ff/businfo/Sections.h"

namespace {

using CConversions::to_string;
using enum EMibRecord;

// From an object's hexadecimal text to that of its attribute.
using Decoder = std::wstring (*)(std::wstring_view);

std::wstring Unsigned8(std::wstring_view hex)
{
    return to_string(CConversions::to_uint8(hex, 16));
}

std::wstring Unsigned32(std::wstring_view hex)
{
    return to_string(CConversions::to_uint32(hex, 16));
}

std::wstring Signed32(std::wstring_view hex)
{
    return to_string(static_cast<int32_t>(CConversions::to_uint32(hex, 16)));
}

std::wstring Boolean(std::wstring_view hex)
{
    return to_string(CConversions::to_uint8(hex, 16) != 0);
}

bool FillObject(const BusInfoBuild& build, const CXMLNode& parent, std::wstring_view name, uint16_t index,
                Decoder decode)
{
    if (!FindItem(parent, name))
        return false;
    const std::wstring hex = build.readFromDevice ? build.mib.ReadObjectText(index) : L"";
    return hex.empty() || WriteItems(parent, {{name, decode(hex)}});
}

bool BuildSmAgent(BusInfoBuild& build, const CXMLNode& agent, const CSystemManagement& sm)
{
    const uint16_t first = sm.odDirectory.smAgentStartingOdIndex;
    try {
        return WriteItems(agent, {{L"SmSupport", ToHexText(sm.capabilities.smSupport, 4)}}) &&
               FillObject(build, agent, L"T1", first + 1, Unsigned32) &&
               FillObject(build, agent, L"T2", first + 2, Unsigned32) &&
               FillObject(build, agent, L"T3", first + 3, Unsigned32);
    } catch (const CBaseException&) {
        // The user has been told that the device cannot be reached.
        build.readFromDevice = false;
        return true;
    }
}

bool BuildSyncAndScheduling(const BusInfoBuild& build, const CXMLNode& section, uint16_t first)
{
    return build.Fill(section, CurrentTime, first) &&
           FillObject(build, section, L"LocalTimeDiff", first + 1, Signed32) &&
           FillObject(build, section, L"ApplicationClockSyncInterval", first + 2, Unsigned8) &&
           build.Fill(section, TimeLastReceived, first + 3) &&
           FillObject(build, section, L"PrimaryApplicationTimePublisher", first + 4, Unsigned8) &&
           FillObject(build, section, L"TimePublisherAddress", first + 5, Unsigned8) &&
           FillObject(build, section, L"MacrocycleDuration", first + 7, Unsigned32);
}

bool BuildAddressAssignment(const BusInfoBuild& build, const CXMLNode& section, uint16_t first)
{
    return build.Fill(section, DeviceId, first) && build.Fill(section, PdTag, first + 1) &&
           FillObject(build, section, L"OperationalPowerup", first + 2, Boolean);
}

void BuildVfdList(const CXMLNode& list, const CSystemManagement& sm)
{
    const uint16_t announced = sm.odDirectory.numberOfVfdListObjects;
    if (!list || announced == 0)
        return;
    std::vector<MibValues> entries;
    for (const auto& [number, vfd] : sm.vfds) {
        if (number <= announced)
            entries.push_back({{L"VfdRef", to_string(vfd.vfdRef)}, {L"VfdTag", vfd.vfdTag}});
    }
    GenerateList(list, L"VfdRefEntry", entries.size(), [&](uint16_t entry) { return entries[entry]; });
}

void BuildFbSchedule(const BusInfoBuild& build, const CXMLNode& schedule, const CSmOdDirectory& directory)
{
    const uint16_t first = directory.fbScheduleStartingOdIndex;
    if (!FillObject(build, schedule, L"Version", first, PadToEvenLength))
        return;
    const CXMLNode list = FindChild(schedule, L"ListOfFbStartEntries");
    if (list && directory.numberOfFbScheduleObjects > 0)
        build.FillList(list, L"FbStartEntry", directory.numberOfFbScheduleObjects, FbStartEntry, first + 1);
}

} // namespace

void BuildSmib(BusInfoBuild& build, const CXMLNode& smib)
{
    const CSystemManagement& sm = build.capabilities.GetSystemManagement();
    BuildSmAgent(build, smib.Select(L"SmAgent"), sm);
    build.reportProgress(10);
    BuildSyncAndScheduling(build, smib.Select(L"SyncAndScheduling"), sm.odDirectory.syncAndSchedulingStartingOdIndex);
    BuildAddressAssignment(build, smib.Select(L"AddressAssignment"), sm.odDirectory.addressAssignmentStartingOdIndex);
    build.reportProgress(20);
    BuildVfdList(smib.Select(L"VfdList"), sm);
    BuildFbSchedule(build, smib.Select(L"FbSchedule"), sm.odDirectory);
}
