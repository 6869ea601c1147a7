#include "base/system/HtmlHelp.h"

#include <htmlhelp.h>

HWND ShowHtmlHelpContext(const std::wstring& helpFile, DWORD contextId)
{
    // Loaded on first use, from the system folder alone, and never freed: its windows outlive this call.
    static const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    void* const entry = viewer ? reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW")) : nullptr;
    if (!entry)
        return nullptr;
    return reinterpret_cast<decltype(&HtmlHelpW)>(entry)(
        GetDesktopWindow(), helpFile.empty() ? nullptr : helpFile.c_str(), HH_HELP_CONTEXT, contextId);
}
