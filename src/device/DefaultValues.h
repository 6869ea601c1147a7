// The values that a new data set starts with, and the range of the voltage limits. For start-up.
#pragma once

class IVirtualMemory;

// Each becomes the parameter's default and its current value.
void InitializeDefaultValues(IVirtualMemory& memory, bool strale);
