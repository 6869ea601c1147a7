// The ViewData of a block or of a field device: a control for each row of its page, then its buttons. For the thread
// that has the reader.
#pragma once

#include "device/views/ModuleReader.h"
#include "device/views/ViewDescription.h"

struct BlockViewRequest : ViewDescription
{
    bool showMonitorOnly = false;
    bool monitorOnly = false;
};

// Any error abandons the whole document.
std::wstring BuildViewData(const CModuleReader& module, const AlarmGroup& group, const BlockViewRequest& view);
