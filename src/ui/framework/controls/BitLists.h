// The items of the two bit-mask controls. `window` is the check box of a dialog, for a control that attaches to one.
#pragma once

#include "platform/Windows.h"

#include <cstdint>
#include <string>
#include <vector>

struct CBitEntry
{
    std::wstring label;
    int32_t bit; // counted modulo 32; the box of a negative one ignores clicks
    HWND window = nullptr;
};

struct CBitEnumerator
{
    std::wstring label;
    uint32_t value; // one bit or several
    std::wstring tooltip = {};
    HWND window = nullptr;
};

using CBitEntryCollection = std::vector<CBitEntry>;
using CBitEnumeratorList = std::vector<CBitEnumerator>;
