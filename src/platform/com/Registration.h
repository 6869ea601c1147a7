// Writes and removes a COM server's entries under HKEY_CLASSES_ROOT. Both throw _com_error at the first failure.
#pragma once

#include "platform/com/Module.h"

void RegisterModule(const ModuleDescription& module);
// Entries that are gone already are no failure.
void UnregisterModule(const ModuleDescription& module);
