// Names one transaction of one command. A plain value.
#pragma once

#include <cstdint>

enum class ECommandAccess : uint8_t
{
    Read = 0,
    Write = 1,
};

struct CCommandIdentifier
{
    CCommandIdentifier() = default;
    explicit CCommandIdentifier(int32_t commandNumber, int32_t transactionNumber = 0)
        : command(commandNumber), transaction(transactionNumber)
    {}
    bool operator==(const CCommandIdentifier&) const = default;

    int32_t command = -1;
    int32_t transaction = -1;
};
