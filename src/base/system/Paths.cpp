#include "base/system/Paths.h"

#include "platform/com/Module.h"

#include <shlobj.h>

#include <filesystem>

namespace {

std::wstring Join(std::wstring_view base, wchar_t separator, std::wstring_view name)
{
    std::wstring joined(base);
    if (!joined.empty() && !joined.ends_with(separator))
        joined += separator;
    return joined.append(name);
}

} // namespace

std::wstring GetModuleDirectory(HMODULE module)
{
    std::error_code error;
    const std::wstring path = std::filesystem::absolute(ModulePath(module), error);
    return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring GetModuleBaseName(HMODULE module)
{
    return std::filesystem::path(ModulePath(module)).stem();
}

std::wstring GetInstallationPath()
{
    return GetModuleDirectory(ModuleInstance());
}

std::wstring GetAppDataFolder()
{
    wchar_t folder[MAX_PATH];
    return SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK ? folder : L"";
}

std::wstring GetSystemFolder()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return length < MAX_PATH ? Join({folder, length}, L'\\', L"") : L"";
}

std::wstring CombinePath(std::wstring_view folder, std::wstring_view name)
{
    return Join(folder.empty() ? L"." : folder, L'\\', name);
}

std::wstring MakeAbsolutePath(std::wstring_view path)
{
    const bool absolute = path.find(L":\\") != path.npos || path.starts_with(L"\\\\");
    return absolute ? std::wstring(path) : CombinePath(GetInstallationPath(), path);
}

std::wstring JoinWithSlash(std::wstring_view base, std::wstring_view name)
{
    return Join(base, L'/', name);
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CreateDirectoryTree(const std::wstring& path)
{
    return SHCreateDirectoryExW(nullptr, path.c_str(), nullptr) == ERROR_SUCCESS;
}
