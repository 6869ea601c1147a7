// Where the library and its data files are. Any thread.
#pragma once

#include "platform/Windows.h"

#include <string>
#include <string_view>

// With the closing backslash.
std::wstring GetModuleDirectory(HMODULE module);
// Without folder and extension.
std::wstring GetModuleBaseName(HMODULE module);
// The folder of our own module, with the closing backslash.
std::wstring GetInstallationPath();
// The user's roaming application-data folder; empty when there is none.
std::wstring GetAppDataFolder();
// Where Windows keeps its libraries, with the closing backslash; empty when it cannot be had.
std::wstring GetSystemFolder();

// An empty folder is the current one.
std::wstring CombinePath(std::wstring_view folder, std::wstring_view name);
// Takes a relative path as relative to the installation.
std::wstring MakeAbsolutePath(std::wstring_view path);
std::wstring JoinWithSlash(std::wstring_view base, std::wstring_view name);

// True for a folder too.
bool FileExists(const std::wstring& path);
// True only when the folder was created now.
bool CreateDirectoryTree(const std::wstring& path);
