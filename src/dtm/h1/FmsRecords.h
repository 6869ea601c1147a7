// The arguments and results of the FMS services. Plain values; data is hexadecimal text, two digits a byte.
#pragma once

#include "dtm/h1/SmRecords.h"

struct CEnumeratorEntry
{
    uint32_t index = 0;
    std::wstring name;
    std::wstring descriptor;
};

struct CErrorInfo
{
    struct Descriptions
    {
        CEnumeratorEntry errorClass;
        CEnumeratorEntry errorCode;
    };

    int8_t errorClass = 0;
    int8_t errorCode = 0;
    std::optional<int16_t> additionalCode;
    std::wstring additionalDescription;
    std::optional<Descriptions> descriptions;
};

// The negative answer of every service on an open connection.
struct CFmsServiceError
{
    CErrorInfo errorInfo;
    std::wstring communicationReference;
    std::optional<uint32_t> objectIndex;
};

template <class Value = std::monostate>
using FmsAnswer = CAnswer<Value, CFmsServiceError>;

struct CFmsStatus
{
    EFmsLogicalStatus logical{};
    EFmsPhysicalStatus physical{};
};

struct CFmsIdentity
{
    std::wstring vendor;
    std::wstring modelName;
    std::wstring revision;
};

enum class EOdIndexKind
{
    Index = 0,      // the description of this one object
    StartIndex = 1, // the descriptions from this object on
};

enum class EOdNameKind
{
    Variable = 0,
    VariableList = 1,
    Domain = 2,
    Event = 3,
    ProgramInvocation = 4,
};

struct CFmsObjectDescriptions
{
    bool moreFollows = false;
    uint8_t count = 0;
    std::wstring data;
};

struct CFmsInitiateRequest
{
    EFmsConnectOption connectOption{};
    std::wstring communicationReference;
    std::wstring tag; // of the physical device
    CDataLinkAddress address;
    std::wstring vfdTag;
    std::optional<int16_t> odVersion;
    std::optional<uint16_t> profileNumber;
    std::optional<bool> accessProtectionSupported;
    std::optional<std::wstring> passwordAndAccessGroups;
};

struct CFmsInitiateResponse
{
    std::wstring communicationReference;
    std::optional<int16_t> odVersion;
    std::optional<uint16_t> profileNumber;
    std::optional<bool> accessProtectionSupported;
    std::optional<uint16_t> passwordAndAccessGroups;
};

struct CFmsInitiateError
{
    std::wstring communicationReference;
    CErrorInfo serviceError;
    std::optional<uint8_t> maxFmsPduSending;
    std::optional<uint8_t> maxFmsPduReceiving;
    std::wstring fmsFeaturesSupported;
    // The whole response, when it was the channel and not the device that refused.
    std::wstring communicationError;
};
