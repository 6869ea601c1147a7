/*
 * Finds the handle and path of the module this code is linked into, and keeps the process-wide
 * lock count that tells whether COM may unload it.
 */
#include "platform/com/Module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

std::atomic<long> g_locks;

} // namespace

HINSTANCE ModuleInstance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath(HINSTANCE module)
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's size means a truncated path: 260 of 260 leads to a retry
        // with 520. Failure gives 0, and so an empty string.
        if (length < path.size())
            return path.substr(0, length);
    }
}

void CModuleLock::Lock()
{
    ++g_locks;
}

void CModuleLock::Unlock()
{
    --g_locks;
}

bool CModuleLock::IsLocked()
{
    return g_locks != 0;
}
