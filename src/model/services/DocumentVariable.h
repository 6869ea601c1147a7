// How one parameter appears in the printed documentation. Called on the thread that builds the document.
#pragma once

#include "model/parameters/ParameterId.h"

class CDocumentation;
class IDeviceModelLogger;
class IVirtualMemory;

// Adds label, value, unit and ranges to the document's current list. What is not a visible primitive parameter of the
// memory is left out, and so is, with a log entry, one that cannot be described.
void InsertDocumentVariable(ParameterId id, const IVirtualMemory& memory, CDocumentation& document,
                            IDeviceModelLogger& logger);
