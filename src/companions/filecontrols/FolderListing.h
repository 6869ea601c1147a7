// Reads what a folder holds, as a file list shows it. Any thread.
#pragma once

#include "platform/Windows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FolderEntry
{
    std::wstring name;
    bool isFolder;
    uint64_t size;
    FILETIME modified;
};

// The folders and then the files that match the pattern, each in the explorer's order, without the hidden ones.
// Nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const std::wstring& folder, const std::wstring& pattern);

// The folder above; for the root of a drive or a share, that root.
std::wstring ParentFolder(const std::wstring& folder);
