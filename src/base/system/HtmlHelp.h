// Opens compiled help in the system's viewer. For a thread with a message loop.
#pragma once

#include "platform/Windows.h"

#include <string>

// Returns the viewer's window, or null when the topic could not be shown.
HWND ShowHtmlHelpContext(const std::wstring& helpFile, DWORD contextId);
