// The result of the module's self-test, with a text for each test that failed. For the thread that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

std::wstring GetSelfTestViewData(const CModuleReader& module);
