// The way from an index array or a collection down to one of its elements. Any thread may resolve one.
#pragma once

#include "model/parameters/ParameterId.h"

#include <cstdint>
#include <vector>

class CParameterBase;
class IVirtualMemory;

struct IndexPathStep
{
    uint32_t value = 0;
    // The value names a parameter whose current value is the index.
    bool isParameter = false;
};

using IndexPath = std::vector<IndexPathStep>;

// Follows the steps until they run out or a parameter without elements is reached, which need not be primitive.
// Raises an error when the start, a referenced parameter or an element does not exist.
CParameterBase& ResolveIndexedParameter(IVirtualMemory& memory, ParameterId start, const IndexPath& path);
