// The message of the exception that an action throws, for tests that compare it.
#pragma once

#include <stdexcept>
#include <string>

template <class Exception = std::runtime_error>
std::string ThrownText(const auto& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "nothing thrown";
}
