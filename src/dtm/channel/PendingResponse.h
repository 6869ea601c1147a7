// One request to the frame's channel and, once it has come, its outcome. A plain value.
#pragma once

#include <string>

enum class ERequestKind
{
    Connect = 0,
    Disconnect = 1,
    Transaction = 2,
    Any = 3, // in queries only
};

struct CPendingResponse
{
    ERequestKind kind = ERequestKind::Any;
    std::wstring invokeId;
    // The request stays registered after a response or a time-out, so that further responses are taken.
    bool keepRegistered = false;
    std::wstring response;
    // The request ended with its connection, and has no response.
    bool aborted = false;

    // A query asks for an invoke id or for a kind; with neither it takes any record.
    bool Matches(const CPendingResponse& query) const
    {
        if (query.invokeId.empty() && query.kind == ERequestKind::Any)
            return true;
        return (!query.invokeId.empty() && query.invokeId == invokeId) ||
               (query.kind != ERequestKind::Any && query.kind == kind);
    }
};
