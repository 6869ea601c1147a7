// Identifiers that are unique in the process, or everywhere. Any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

class CIdGenerator
{
public:
    // The next number of the process-wide sequence 2, 3, ...; never 0.
    static uint32_t GetId();
    // The same for a sequence of the caller's own.
    static uint32_t GetId(std::atomic<uint32_t>& counter);
};

// A new GUID in lower case, without braces.
std::wstring CreateGuidString();
