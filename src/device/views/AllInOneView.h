// A segment's measurements and its devices' signal levels as bars: each value and its limits as positions on one scale
// from 0 to 1.2. For the thread that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

// A row whose value or limit is no number is left out.
std::wstring GetAllInOneViewData(const CModuleReader& module, unsigned segment);
