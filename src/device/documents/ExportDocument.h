// The module's online values, limits and alert statuses as a KWZPrameters document: what the export writes, the compare
// reads and the private print shows. For the thread that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

std::wstring BuildExportDocument(const CModuleReader& module, std::wstring_view reason);
