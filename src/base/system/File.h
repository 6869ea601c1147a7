// Opens a file that closes with its scope. Any thread.
#pragma once

#include "platform/threads/Handle.h"

#include <string>

// The arguments are those of CreateFileW. Empty on failure; GetLastError says why.
inline UniqueHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition)
{
    const HANDLE file =
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
