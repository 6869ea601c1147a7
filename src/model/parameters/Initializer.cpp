#include "model/parameters/Initializer.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"

void RunTableInitializer(const wchar_t* method, const std::function<void()>& fill)
{
    CBaseException error = GuardKeep(fill);
    if (!error.HasError())
        return;
    error.AddLocation(method);
    LogException(error);
    throw error;
}
