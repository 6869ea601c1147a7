/*
 * Lists a folder through the Windows file search and works out parent folders. ListFolder silences
 * drive messages while it runs, passes each find through IsListed and sorts what is left with
 * ComesBefore. Nothing is kept between calls.
 */
#include "companions/filecontrols/FolderListing.h"

#include "base/system/Paths.h"

#include <shlwapi.h>

#include <algorithm>
#include <memory>

namespace {

// Without this, Windows answers a drive that has no medium with a dialog of its own.
class CQuietDrives
{
public:
    CQuietDrives() { SetThreadErrorMode(SEM_FAILCRITICALERRORS, &m_before); }
    CQuietDrives(const CQuietDrives&) = delete;
    ~CQuietDrives() { SetThreadErrorMode(m_before, nullptr); }

private:
    DWORD m_before = 0;
};

bool IsListed(const WIN32_FIND_DATAW& found, const std::wstring& pattern)
{
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN))
        return false;
    // The pattern applies to files alone, so subfolders stay reachable whatever it is.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || pattern.empty() ||
           PathMatchSpecW(found.cFileName, pattern.c_str());
}

bool ComesBefore(const FolderEntry& first, const FolderEntry& second)
{
    if (first.isFolder != second.isFolder)
        return first.isFolder;
    // Digits are compared as numbers, so file2 comes before file10.
    return StrCmpLogicalW(first.name.c_str(), second.name.c_str()) < 0;
}

} // namespace

std::optional<std::vector<FolderEntry>> ListFolder(const std::wstring& folder, const std::wstring& pattern)
{
    const CQuietDrives quiet;
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const HANDLE handle = FindFirstFileW(CombinePath(folder, L"*").c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) // the root of an empty drive has not even "."
        return GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional(entries) : std::nullopt;

    // Made only after the test above, because INVALID_HANDLE_VALUE is not null and would be handed
    // to FindClose.
    const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);
    do {
        if (IsListed(found, pattern)) {
            entries.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                               uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow, found.ftLastWriteTime});
        }
    } while (FindNextFileW(search.get(), &found));
    std::ranges::stable_sort(entries, ComesBefore);
    return entries;
}

std::wstring ParentFolder(const std::wstring& folder)
{
    std::wstring parent = folder;
    PathRemoveBackslashW(parent.data());
    if (!PathIsRootW(parent.c_str()))
        PathRemoveFileSpecW(parent.data());
    return parent.c_str();
}
