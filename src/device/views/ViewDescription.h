// The request by which the diagnosis user interface names a page, both to have it read and to get it. Any thread.
#pragma once

#include <cstdint>
#include <string_view>

// The kind of answer that a view request asks for.
enum class EDataMode : int32_t
{
    View = 0,
    SelfTest = 1, // reads nothing but the alarms
    Diagnosis = 2,
    AllInOne = 3,
};

struct ViewDescription
{
    // Raises an error for a text that is no such request, and for a block or device that does not exist.
    static ViewDescription Parse(std::wstring_view request);

    bool ShowsRows() const { return mode == EDataMode::View || mode == EDataMode::Diagnosis; }

    EDataMode mode = EDataMode::View; // may be any number; the home page ignores it
    unsigned uiBlock = 0;
    unsigned device = 0; // of a segment whose rows are shown; 0 is the block itself
};
