// The exceptions that end a method body. The run catches them all.
#pragma once

#include <stdexcept>
#include <string>

// The user cancelled a page, or the method.
struct cancel_exception : std::runtime_error
{
    cancel_exception() : std::runtime_error("BuiltIn canceled!") {}
};

// A message refers to a variable that cannot be had.
struct invalid_message_exception : std::runtime_error
{
    invalid_message_exception() : std::runtime_error("Input message is invalid!") {}
};

// The body gives up.
struct method_abort_exception : std::exception
{};

enum class EBuiltInAbort
{
    WriteFailed = 5,
    // In an abort method this also ends the list that it belongs to.
    MethodAbort = 7,
};

struct CBuiltInAbortException : std::exception
{
    explicit CBuiltInAbortException(EBuiltInAbort reason, std::wstring message = {})
        : code(reason), text(std::move(message))
    {}

    EBuiltInAbort code;
    std::wstring text;
};
