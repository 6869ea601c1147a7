// The overview of the module: a line for itself, for each segment and for the system block. For the thread that has
// the reader.
#pragma once

#include "device/views/NavigationLayout.h"

// The statuses are those that the tree shows, so that the two agree.
std::wstring GetHomeViewData(const CModuleReader& module, const BlockStatuses& statuses);
