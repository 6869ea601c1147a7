// An FMS Read or FMS Write that the device refused, put into words for the user and into a document for the user
// interfaces. Any thread.
#pragma once

#include "dtm/h1/FmsRecords.h"
#include "model/commands/CommandIdentifier.h"

class CFFCommand;
class IVirtualMemory;

// Names error class, error code and object.
std::wstring DescribeFmsRefusal(ECommandAccess access, const CErrorInfo& error, uint16_t objectIndex,
                                std::optional<uint32_t> subIndex);

// The same for a command, followed by the labels of its parameters in parentheses.
std::wstring GetFmsServiceErrorMessage(const CFFCommand& command, const CErrorInfo& error,
                                       const IVirtualMemory& memory);

// Class and code are described from the language file, unless the channel has described them.
std::wstring CreateFFErrorDocument(const CFFCommand& command, const CErrorInfo& error);
