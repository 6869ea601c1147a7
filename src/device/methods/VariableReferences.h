// Prompts that name parameters by their position in a list. For the thread that owns the memory: a number's display
// format is changed for a moment.
#pragma once

#include "model/methods/BuiltInPages.h"

class IVirtualMemory;

// Replaces each "%[L]{n}" by the label of the n-th parameter, and each "%[format]{n}" by its value, a number in that
// printf format. Anything else stays as it is. Returns the number of replacements; raises an error for a position
// outside the list or a parameter that the memory lacks.
int32_t ExpandVariableReferences(std::wstring& text, IdentifierList ids, IVirtualMemory& memory);
