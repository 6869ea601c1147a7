// The code of the error that a statement throws, as in EXPECT_EQ(ERROR_OF(Load(text)), 526); 0 when it throws none.
#pragma once

#include "base/errors/Guard.h"

inline int ErrorNumber(const CBaseException& error)
{
    return error.HasError() ? static_cast<int>(error.GetErrorCode()) : 0;
}

#define ERROR_OF(...) ErrorNumber(GuardKeep([&] { __VA_ARGS__; }))
