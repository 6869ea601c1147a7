// Opening and reading files. Any thread.
#pragma once

#include "platform/threads/Handle.h"

#include <string>

// The arguments are those of CreateFileW. Empty on failure; GetLastError says why.
UniqueHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition);

struct FileContent
{
    std::string bytes = {};
    DWORD error = ERROR_SUCCESS; // the system's number; ERROR_FILE_TOO_LARGE from 4 GiB on
};

FileContent ReadWholeFile(const std::wstring& path, DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE);
