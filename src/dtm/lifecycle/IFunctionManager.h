// Questions about the DTM's list of FDT functions. Any thread may call it.
#pragma once

#include "base/text/FdtEnums.h"

#include <string>
#include <string_view>

class IFunctionManager
{
public:
    virtual ~IFunctionManager() = default;

    // Raises "Function not found" unless the function is enabled or, for printing, printable.
    virtual void CheckFunctionAvailable(int32_t functionId, bool printing) const = 0;
    // The FDT function-call document; with `check`, only of an enabled function.
    virtual std::wstring GetFunctionCall(int32_t functionId, bool check, FdtOperationPhase phase = {},
                                         FdtApplicationId application = {}) const = 0;
    // Raises "Function not found" for a function that no control serves.
    virtual std::wstring FindActiveXProgId(std::wstring_view functionCall) const = 0;
};
