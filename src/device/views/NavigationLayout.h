// The tree of the diagnosis user interface: the module, its blocks, and the devices of each segment. For the thread
// that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

// The alert status of each block's entry in the tree, by UI block.
using BlockStatuses = std::array<uint32_t, UiBlock::kModule>;

struct NavigationLayout
{
    std::wstring document; // UILayoutDescription
    BlockStatuses statuses{};
};

NavigationLayout BuildNavigationLayout(const CModuleReader& module, bool showResourceBlock);

// The module's mask of monitored segments (System::SegmentBit); 0 when it has none.
uint32_t GetMonitoredSegments(const CModuleReader& module);
