#include "ui/framework/SharedIcons.h"

#include "base/system/Paths.h"
#include "platform/window/Gdi.h"

#include <map>
#include <mutex>

namespace {

constexpr wchar_t kLibraryName[] = L"GalvetResources.dll";
constexpr int kIconCount = 37;

std::mutex g_mutex;
int g_useCount = 0;
std::map<EIcon, UniqueIcon> g_icons;

// Only folders that the installation controls are searched: never the current one, nor the PATH.
UniqueLibrary OpenLibrary()
{
    for (const std::wstring& folder : {GetInstallationPath(), GetModuleDirectory(nullptr), GetSystemFolder()}) {
        if (folder.empty())
            continue;
        if (UniqueLibrary library{LoadLibraryExW((folder + kLibraryName).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)})
            return library;
    }
    return nullptr;
}

} // namespace

CSharedIcons::CSharedIcons()
{
    const std::scoped_lock lock(g_mutex);
    if (++g_useCount > 1)
        return;
    const UniqueLibrary library = OpenLibrary();
    for (int id = 1; library && id <= kIconCount; ++id)
        g_icons[static_cast<EIcon>(id)] = LoadSmallIcon(library.get(), id);
}

CSharedIcons::~CSharedIcons()
{
    const std::scoped_lock lock(g_mutex);
    if (--g_useCount == 0)
        g_icons.clear();
}

HICON CSharedIcons::GetIcon(EIcon icon)
{
    const std::scoped_lock lock(g_mutex);
    const auto found = g_icons.find(icon);
    return found != g_icons.end() ? found->second.get() : nullptr;
}
