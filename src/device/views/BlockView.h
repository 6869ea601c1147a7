// The ViewData of a block or of a field device: a control for each row of its page, then its buttons. For the thread
// that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

// The kind of answer that a view request asks for.
enum class EDataMode : int32_t
{
    View = 0,
    SelfTest = 1,
    Diagnosis = 2,
    AllInOne = 3,
};

struct BlockViewRequest
{
    EDataMode mode = EDataMode::View; // or Diagnosis
    unsigned uiBlock = 0;
    unsigned device = 0; // of a segment; 0 is the block itself
    bool showMonitorOnly = false;
    bool monitorOnly = false;
};

// Any error abandons the whole document.
std::wstring BuildViewData(const CModuleReader& module, const AlarmGroup& group, const BlockViewRequest& view);
