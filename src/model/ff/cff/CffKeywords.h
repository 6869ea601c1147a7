// The keywords that stand for numbers in a capabilities file, spelt as the reader expects them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace CffKeywords {
struct Keyword
{
    std::wstring_view name;
    uint32_t value;
};

using Table = std::span<const Keyword>;

inline constexpr Keyword kFileTypes[] = {
    {L"CapabilitiesFile", 1}, {L"DownloadFile", 2}, {L"AddressFile", 3}, {L"UploadRequestfile", 4}, {L"UploadFile", 5},
};

inline constexpr Keyword kArTypesAndRoles[] = {
    {L"QUB_SERVER", 0x04000000},    {L"QUB_CLIENT", 0x02000000}, {L"QUB_PEER", 0x01000000},
    {L"QUU_SINK", 0x00100000},      {L"QUU_SOURCE", 0x00080000}, {L"BNU_SUBSCRIBER", 0x00004000},
    {L"BNU_PUBLISHER", 0x00002000},
};

inline constexpr Keyword kDlcepDeliveryFeatures[] = {
    {L"S_CLASSICAL", 0x80}, {L"S_DISORDERED", 0x40}, {L"S_ORDERED", 0x20}, {L"S_UNORDERED", 0x10},
    {L"R_CLASSICAL", 0x08}, {L"R_DISORDERED", 0x04}, {L"R_ORDERED", 0x02}, {L"R_UNORDERED", 0x01},
};

inline constexpr Keyword kFmsFeatures[] = {
    {L"NONE", 0},
    {L"GET_OD", 0x80000000},
    {L"STATUS", 0x40000000},
    {L"PUT_OD", 0x20000000},
    {L"DOWNLOAD", 0x10000000},
    {L"UPLOAD", 0x08000000},
    {L"REQUEST_DOWN", 0x04000000},
    {L"REQUEST_UP", 0x02000000},
    {L"CREATE_PI", 0x01000000},
    {L"START", 0x00800000},
    {L"KILL", 0x00400000},
    {L"READ", 0x00200000},
    {L"WRITE", 0x00100000},
    {L"READ_W_TYPE", 0x00080000},
    {L"WRITE_W_TYPE", 0x00040000},
    {L"PHY_READ", 0x00020000},
    {L"PHY_WRITE", 0x00010000},
    {L"INFO_REPORT", 0x00008000},
    {L"INF_REP_W_TYPE", 0x00004000},
    {L"VAR_LIST", 0x00002000},
    {L"EVENT", 0x00001000},
    {L"EVENT_W_TYPE", 0x00000800},
    {L"ACK_EVENT", 0x00000400},
    {L"ALTER_EVENT", 0x00000200},
    {L"ADDR_W_NAME", 0x00000100},
    {L"GEN_DOWNLOAD", 0x00000080},
    {L"NFO_REPORT_ON_CHANGE", 0x00000040},
    {L"ALL_FMS", 0xFFFFFF80},
};

inline constexpr Keyword kAgentFunctions[] = {
    {L"LAS_SCHEDULES_SUPPORTED", 0x10},
    {L"LAS_SCHEDULE_UPLOADABLE", 0x08},
    {L"INDIVIDUAL_VCR_ENTRY_DOWNLOADABLE", 0x04},
    {L"LAS_SCHEDULE_DOWNLOADABLE", 0x02},
    {L"VCR_LIST_DOWNLOADABLE", 0x01},
};

inline constexpr Keyword kDeviceClasses[] = {
    {L"BASIC", 1},
    {L"LINKMASTER", 2},
    {L"BRIDGE", 3},
};

inline constexpr Keyword kInterfaceModes[] = {
    {L"HALF_DUPLEX", 0},
    {L"FULL_DUPLEX", 1},
};

inline constexpr Keyword kPowerModes[] = {
    {L"BUS_POWERED", 0},
    {L"SELF_POWERED", 1},
};

inline constexpr Keyword kCommClasses[] = {
    {L"Class11", 0x0001}, {L"Class21", 0x0002}, {L"Class22", 0x0004}, {L"Class23", 0x0008}, {L"Class24", 0x0010},
    {L"Class31", 0x0020}, {L"Class32", 0x0040}, {L"Class33", 0x0080}, {L"Class34", 0x0100}, {L"Class35", 0x0200},
};

inline constexpr Keyword kCommSubClasses[] = {
    {L"Class2Publisher", 0x0001},     {L"Class2Subscriber", 0x0002},    {L"Class2Source", 0x0004},
    {L"Class2Sink", 0x0008},          {L"Class2Client", 0x0010},        {L"Class2Server", 0x0020},
    {L"Class2LinkMaster", 0x0040},    {L"Class2TimePublisher", 0x0080}, {L"Class3Publisher", 0x0100},
    {L"Class3Subscriber", 0x0200},    {L"Class3Client", 0x0400},        {L"Class3LinkMaster", 0x0800},
    {L"Class3TimePublisher", 0x1000},
};

inline constexpr Keyword kVcrArTypeAndRole[] = {
    {L"INITIATOR", 0x90}, {L"RESPONDER", 0x10}, {L"CLIENT", 0xA0},     {L"SERVER", 0x30}, {L"SOURCE", 0x40},
    {L"SINK", 0x50},      {L"PUBLISHER", 0x60}, {L"SUBSCRIBER", 0x70}, {L"QUB", 0x02},    {L"QUU", 0x04},
    {L"BNU", 0x06},       {L"BYPASS", 0x01},    {L"NOBYPASS", 0x00},
};

inline constexpr Keyword kResidualActivity[] = {
    {L"NORESIDUAL", 0},
    {L"RESIDUAL", 1},
};

inline constexpr Keyword kSdap[] = {
    {L"URGENT", 0x01},      {L"NORMAL", 0x02},       {L"TIMEAVAILABLE", 0x03}, {L"AUTH_ORDINARY", 0x00},
    {L"AUTH_SOURCE", 0x08}, {L"AUTH_MAXIMAL", 0x0C}, {L"UNORDERED", 0x00},     {L"ORDERED", 0x10},
    {L"DISORDERED", 0x20},  {L"CLASSICAL", 0x30},    {L"NONSCHEDULED", 0x00},  {L"SCHEDULED", 0x80},
};

inline constexpr Keyword kTimelinessClasses[] = {
    {L"NONE", 0x00},       {L"SUB_RESIDENCE", 0x01}, {L"SUB_UPDATE", 0x02},  {L"SUB_SYNC", 0x03},
    {L"SUB_TRANS", 0x04},  {L"NODUPLICATION", 0x00}, {L"DUPLICATION", 0x08}, {L"PUB_RESIDENCE", 0x10},
    {L"PUB_UPDATE", 0x20}, {L"PUB_SYNC", 0x30},      {L"PUB_TRANS", 0x40},
};

inline constexpr Keyword kSmSupport[] = {
    {L"SET_PDTAG_AGENT", 0x80000000}, {L"SET_ADDR_AGENT", 0x40000000}, {L"CLR_ADDR_AGENT", 0x20000000},
    {L"IDENTIFY_AGENT", 0x10000000},  {L"LOC_FB_AGENT", 0x08000000},   {L"SET_PDTAG_MGR", 0x04000000},
    {L"SET_ADDR_MGR", 0x02000000},    {L"CLR_ADDR_MGR", 0x01000000},   {L"IDENTIFY_MGR", 0x00800000},
    {L"LOC_FB_MGR", 0x00400000},      {L"FMS_SERVER", 0x00200000},     {L"TIME_SLAVE", 0x00100000},
    {L"SCHEDULE_FB", 0x00080000},     {L"TIME_PUBLISHER", 0x00040000}, {L"SOFTWARE_DOWNLOAD", 0x00010000},
};
} // namespace CffKeywords
