// Runs a piece of code and stops whatever it throws, in one of three ways: keep the error, pass it on as a
// CBaseException, or log it. Any thread.
#pragma once

#include "base/errors/BaseException.h"

#include <source_location>
#include <string_view>

// Writes the exception being handled to the log as an error. Only for use inside a catch block.
void LogCurrentException(std::wstring_view source = {},
                         std::source_location where = std::source_location::current()) noexcept;

// Returns the body's result or, when it throws, that of the policy, which runs inside the catch block.
template <class Body, class Policy>
auto Guard(Body&& body, Policy&& policy) -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        return policy();
    }
}

// Returns what the body threw; its HasError is false when all went well.
template <class Body>
[[nodiscard]] CBaseException GuardKeep(Body&& body, std::source_location where = std::source_location::current())
{
    return Guard(
        [&] {
            body();
            return CBaseException();
        },
        [&] { return CBaseException::FromCurrentException(where); });
}

// Returns the body's result. Whatever it throws leaves as a CBaseException with this location added.
template <class Body>
decltype(auto) GuardRethrow(Body&& body, std::source_location where = std::source_location::current())
{
    return Guard(body, [&]() -> decltype(body()) { throw CBaseException::FromCurrentException(where); });
}

// Returns whether the body ran to its end. What it threw is logged as an error of `source` (the DTM's tag, say).
template <class Body>
bool GuardLog(std::wstring_view source, Body&& body,
              std::source_location where = std::source_location::current()) noexcept
{
    return Guard(
        [&] {
            body();
            return true;
        },
        [&] {
            LogCurrentException(source, where);
            return false;
        });
}

template <class Body>
bool GuardLog(Body&& body, std::source_location where = std::source_location::current()) noexcept
{
    return GuardLog({}, body, where);
}
