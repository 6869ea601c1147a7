// A copy of the installed DTM, whose files a test may change without disturbing others. While it exists, the calling
// apartment creates its DTMs from the copy.
#pragma once

#include "platform/Windows.h"
#include "tests/support/TempFolder.h"

class PrivateInstallation : public TempFolder
{
public:
    PrivateInstallation();
    ~PrivateInstallation();

private:
    HMODULE m_library = nullptr;
    DWORD m_registration = 0;
};
