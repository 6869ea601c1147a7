/*
 * Asks the shell for file pictures and the documents folder, and builds the window that the file
 * controls share. The window is made first and its content second, since the content becomes its
 * child.
 */
#include "companions/filecontrols/FileControl.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

DWORD_PTR AskShell(const std::wstring& path, DWORD attributes, SHFILEINFOW& info)
{
    return SHGetFileInfoW(path.c_str(), attributes, &info, sizeof info,
                          SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
}

} // namespace

HIMAGELIST SystemImageList()
{
    // The call returns the image list itself; the name only has to look like a file's.
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(AskShell(L"file", FILE_ATTRIBUTE_NORMAL, info));
}

int SystemImageOf(const std::wstring& path, bool isFolder)
{
    SHFILEINFOW info{};
    AskShell(path, isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, info);
    return info.iIcon;
}

std::wstring DocumentsFolder()
{
    // Zeroed, so that a failed call yields an empty path.
    wchar_t path[MAX_PATH]{};
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool CFileControl::CreateControlWindow(HWND parent)
{
    const wchar_t* const className = RegisterWindowClass({.name = L"FileControl", .backgroundColour = COLOR_BTNFACE});
    if (!Create({.className = className, .parent = parent, .exStyle = WS_EX_CONTROLPARENT}))
        return false;
    // A window without content is destroyed again, and the check of Hwnd() then reports the
    // failure.
    if (!CreateContent())
        Destroy();
    return Hwnd() != nullptr;
}
