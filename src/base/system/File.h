// An open file that closes with its scope. One thread at a time may use it.
#pragma once

#include "platform/Windows.h"

#include <memory>
#include <string>

struct FileCloser
{
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using FileHandle = std::unique_ptr<void, FileCloser>;

// The arguments are those of CreateFileW. Empty on failure; GetLastError says why.
inline FileHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition)
{
    const HANDLE file =
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
