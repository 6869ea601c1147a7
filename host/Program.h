// What the programs that try the DTM out have in common.
#pragma once

#include "platform/Windows.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace host {

// Where the simulated module is on its bus.
constexpr unsigned kNodeAddress = 20;

// Returns the program's exit code, and prints what the body throws.
template <class Body>
int RunProgram(Body body)
{
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const _com_error& error) {
        std::fprintf(stderr, "A COM call failed with 0x%08lX.\n", static_cast<unsigned long>(error.Error()));
    }
    return EXIT_FAILURE;
}

} // namespace host
