#include "host/simulator/module/Management.h"

#include "base/text/Conversions.h"
#include "base/text/Format.h"

namespace host {

namespace {

constexpr uint16_t kDefaultAddress = 247;

// Where the capabilities file puts the groups of objects.
constexpr uint32_t kSmDirectory = 256;
constexpr uint32_t kNmDirectory = 257;
constexpr uint32_t kSmAgent = 258;
constexpr uint32_t kSync = 262;
constexpr uint32_t kAddress = 270;
constexpr uint32_t kVfdList = 273;
constexpr uint32_t kFbSchedule = 275;
constexpr uint32_t kStack = 290;
constexpr uint32_t kVcrList = 300;
constexpr uint32_t kDlmeBasic = 320;
constexpr uint32_t kLinkMaster = 330;
constexpr uint32_t kSchedules = 350;
constexpr uint32_t kPlme = 360;

constexpr uint32_t kFbStartEntries = 11;
constexpr uint32_t kVcrs = 4;
constexpr uint32_t kVcrStatistics = 3;

struct Row
{
    uint32_t index;
    // Hexadecimal, with a blank between members.
    std::wstring_view value;
};

// Times count in 1/32 ms.
constexpr Row kObjects[] = {
    // The dictionary's own description: version 1, with 107 static objects from 256.
    {0, L"0000 01 00 00 00 0001 00000000 0000 00000000 0100 006B 00000000 0000 0000 00000000 0000 0000 00000000"},
    // Six words of heading, then the first index and the size of each group.
    {kSmDirectory, L"0000 0001 0001 0005 0000 0000 0102 0004 0106 0008 010E 0003 0111 0002 0113 000B"},
    {kNmDirectory, L"0000 0001 0001 0007 0000 0000 0122 0001 012C 000D 0140 0003 014A 000A 015E 0006 0000 0000 "
                   L"0168 0003"},

    {kSmAgent, L"F83C000000000000"},  // supported features
    {kSmAgent + 1, L"00075300"},      // T1, 15 s
    {kSmAgent + 2, L"002BF200"},      // T2, 90 s
    {kSmAgent + 3, L"0015F900"},      // T3, 45 s
    {kSync, L"0000300000000000"},     // current time
    {kSync + 1, L"06DDD000"},         // local time is an hour ahead
    {kSync + 2, L"1E"},               // seconds between time publications
    {kSync + 3, L"00002FFFFFFF8300"}, // time last received
    {kSync + 4, L"10"},               // primary time publisher
    {kSync + 5, L"11"},               // present time publisher
    {kSync + 6, L"00"},               // unused
    {kSync + 7, L"00007D00"},         // macrocycle, 1 s
    {kAddress + 2, L"FF"},            // operational after power-up
    {kFbSchedule, L"0001"},           // version

    {kStack, L"0408200000000000 0004 0004 FC 0104 0016 0000900080300600"},
    {kVcrList, L"01"},
    // Version, room, permanent, configured, first free, dynamic entries kept, statistics kept, how many of those.
    {kVcrList + 1, L"00000005 0004 0001 0004 0000 FF 0001 0003"},

    {kDlmeBasic, L"01 FF 02 2000040000000000"},
    // Frames sent, good, partial and with a bad checksum; jumps of the node time.
    {kDlmeBasic + 2, L"000186A0 00030D40 00000003 00000004 00000005"},

    {kLinkMaster, L"0007"},                                          // capabilities
    {kLinkMaster + 1, L"04 0054 0114 1000 0190 00001388 0064 1770"}, // token and time distribution
    {kLinkMaster + 2, L"00"},                                        // not the primary link master
    {kLinkMaster + 5, L"02"},                                        // starts as a link master
    {kLinkMaster + 6, L"0008 06 0A 25 1000 0C BA 02 01 00 04"},      // link settings in use
    {kLinkMaster + 7, L"0010 06 05 F7 1000 10 00 02 01 00 04"},      // and as configured
    {kLinkMaster + 8, L"0007"},                                      // times that it took over the link
    // Frame control and addresses of the last four frames.
    {kLinkMaster + 9, L"300A 10F80000000000000000000000000001 3100 11F80000000000000000000000000002 "
                      L"3200 12F80000000000000000000000000003 3300 13F80000000000000000000000000004"},

    {kSchedules, L"0007"}, // the version that was activated
    // Schedules, sub-schedules of each, and the active one's version, index and start.
    {kSchedules + 1, L"02 01 0007 0162 0000000000003039"},
    {kSchedules + 2, L"0007 00007D00 0020"}, // version, macrocycle, resolution
    {kSchedules + 3, L"012C 0000FA00 0040"},
    {kSchedules + 4, L"000700A1B2C3"}, // the schedules themselves
    {kSchedules + 5, L"012C00D4E5F6"},

    {kPlme, L"0000 49000000000000000000000000000000 0001 01 00"},
    {kPlme + 1, L"01 00 00 00 00 00 00 00"}, // channel states
    {kPlme + 2, L"00 00 01 01 01 49 01"},
};

void Define(CObjectDictionary& objects, uint32_t index, std::wstring_view value)
{
    std::vector<Bytes> members;
    for (size_t start = 0, end = 0; start < value.size(); start = end + 1) {
        end = std::min(value.find(L' ', start), value.size());
        members.push_back(CConversions::to_byte_array(value.substr(start, end - start)));
    }
    members.size() == 1 ? objects.Define(index, members[0]) : objects.DefineRecord(index, members);
}

Bytes Name(std::wstring_view text)
{
    Bytes name(text.begin(), text.end());
    name.resize(32, ' ');
    return name;
}

// The first connection serves the management VFD, the others the blocks.
void DefineVcrEntries(CObjectDictionary& objects)
{
    constexpr uint32_t kStatic = kVcrList + 2, kDynamic = kStatic + kVcrs, kStatistics = kDynamic + kVcrs;
    for (uint32_t vcr = 0; vcr < kVcrs; ++vcr) {
        Define(objects, kStatic + vcr,
               Format(L"0032 %08X 00000000 2B EA60 C350 0080 FF 0000 0000 00000000 0000 00000000 %08X 00 01 "
                      L"0000000080300000",
                      0xF8 - vcr, vcr == 0 ? 1 : 2));
        Define(objects, kDynamic + vcr, Format(L"02 00 01 00 01 03 %08X 04 05", 0x1020 + vcr));
    }
    for (uint32_t vcr = 0; vcr < kVcrStatistics; ++vcr)
        Define(objects, kStatistics + vcr, Format(L"%04X 00 0002 FF 0003 03E8 07D0 0004 0005", kStatic + vcr));
}

void DefineLinkMasterArrays(CObjectDictionary& objects)
{
    Bytes liveList(64);
    liveList[2] = 0xC0; // the nodes 16 and 17
    objects.Define(kLinkMaster + 3, liveList);

    Bytes holdTimes;
    while (holdTimes.size() < 128)
        holdTimes.insert(holdTimes.end(), {0x01, 0x14});
    objects.DefineRecord(kLinkMaster + 4, std::vector(8, holdTimes));
}

} // namespace

void DefineManagementObjects(SimulatedDevice& device)
{
    CObjectDictionary& objects = device.management.objects;
    for (const auto& [index, value] : kObjects)
        Define(objects, index, value);
    DefineVcrEntries(objects);
    DefineLinkMasterArrays(objects);

    // Offset in the macrocycle, block and VFD. No block is scheduled.
    for (uint32_t entry = 1; entry <= kFbStartEntries; ++entry)
        Define(objects, kFbSchedule + entry, L"FFFFFFFF 0000 00000002");

    objects.DefineComputed(kAddress, [&device] { return Name(device.deviceId); });
    objects.DefineComputed(kAddress + 1, [&device] { return Name(device.tag); });
    objects.DefineRecord(kVfdList, {{0, 0, 0, 1}, Name(device.management.tag)});
    objects.DefineRecord(kVfdList + 1, {{0, 0, 0, 2}, Name(device.application.tag)});
    objects.DefineComputed(kDlmeBasic + 1, [&device] {
        const auto address = static_cast<uint8_t>(device.nodeId.value_or(kDefaultAddress));
        return Bytes{0, 8, 6, 10, address, 0x10, 0, 12, 4, 2, 1, 0};
    });
}

} // namespace host
