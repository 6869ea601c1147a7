// Owns a kernel handle.
#pragma once

#include "platform/Windows.h"

#include <memory>

struct HandleCloser
{
    void operator()(HANDLE handle) const
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// Takes the result of a function that answers null on failure, and throws that failure as _com_error.
inline UniqueHandle OwnHandle(HANDLE handle)
{
    if (!handle)
        throw _com_error(HRESULT_FROM_WIN32(GetLastError()));
    return UniqueHandle(handle);
}
