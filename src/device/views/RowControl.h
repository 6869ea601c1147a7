// The ControlData of one row of a page: the parameter's own description with the module's control type, alert status,
// availability and limits added. For the thread that has the reader.
#pragma once

#include "device/views/BlockView.h"

// The position in the group gives the tag: 10, 20 and so on, with 11 to 14 for the first row's limits.
std::wstring BuildRowControl(const CModuleReader& module, const BlockViewRequest& view, const AlarmRecord& row,
                             size_t position);
