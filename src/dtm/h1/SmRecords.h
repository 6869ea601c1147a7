// The arguments and results of the system-management services. Plain values.
#pragma once

#include "dtm/h1/Answer.h"
#include "dtm/h1/H1Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CDataLinkAddress
{
    uint16_t linkId = 0;
    uint16_t nodeId = 0;
    uint16_t selector = 0;
};

struct CSmQueryPhysicalDevice
{
    std::wstring tag;
};

struct CSmQueryVFD
{
    std::wstring tag; // of the physical device
    std::wstring vfdTag;
};

struct CSmQueryFB
{
    std::wstring tag;
    std::optional<uint32_t> elementId;
};

struct CSmReplyPhysicalDevice
{
    std::wstring deviceId;
};

struct CSmReplyVFD
{
    uint32_t vfdReference = 0;
    int16_t odVersion = 0;
    std::vector<uint32_t> indexes;
    std::optional<bool> moreVcrl;
};

struct CSmReplyFB : CSmReplyVFD
{
    uint32_t objectIndex = 0;
};

struct CSmIdentifyResponseEntry
{
    std::wstring tag;
    std::wstring deviceId;
};

struct CSmIdentifyResponse
{
    std::wstring communicationReference;
    std::vector<CSmIdentifyResponseEntry> entries;
};

// The negative answer of every service.
struct CSmStandardResponse
{
    std::wstring communicationReference;
    ESmReasonCode reasonCode{};
    ESmServiceId serviceId{};
};

template <class Value>
using SmAnswer = CAnswer<Value, CSmStandardResponse>;
