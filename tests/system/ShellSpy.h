// While it lives, the files that the DTM library asks the shell to open are recorded instead, and temporary files go
// into a folder of its own. Both hold for this process only, so tests that run beside it are not affected.
#pragma once

#include "platform/Windows.h"
#include "tests/support/TempFolder.h"

#include <vector>

class ShellSpy
{
public:
    // The library must be loaded.
    ShellSpy();
    ~ShellSpy();

    const TempFolder folder;
    std::vector<std::wstring> opened;
    bool canOpen = true;

private:
    void** m_import = nullptr;
    void* m_original = nullptr;
    wchar_t m_temporaryFolder[MAX_PATH] = {};
};
