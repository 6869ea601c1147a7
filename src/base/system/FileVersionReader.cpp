/*
 * Finds a module's file and reads version strings from its resource. The Load methods end in
 * LoadFromFile, which fills the block and builds the path of the string table; GetVersion then
 * looks up a name below that path. An empty path marks a reader with nothing loaded.
 */
#include "base/system/FileVersionReader.h"

#include "base/text/Format.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

#include <algorithm>

namespace {

std::wstring FindServerFile(const CLSID& classId)
{
    for (const wchar_t* kind : {L"InprocServer32", L"LocalServer32", L"InprocServer", L"LocalServer"}) {
        const std::wstring key = Format(L"CLSID\\%s\\%s", GuidText(classId), kind);
        wchar_t path[MAX_PATH + 1];
        // Set anew for each key, because the call overwrites it with the size it found.
        DWORD size = sizeof path;
        const LSTATUS status =
            RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path, &size);
        // A missing entry moves on to the next kind of server; another failure ends the search
        // with an empty path.
        if (status != ERROR_FILE_NOT_FOUND)
            return status == ERROR_SUCCESS ? path : L"";
    }
    return {};
}

} // namespace

bool CFileVersionReader::LoadFromFile(const std::wstring& path)
{
    struct Translation
    {
        WORD language;
        WORD codePage;
    };

    // Cleared first, so that a failed load does not leave the previous file's table in use.
    m_stringTable.clear();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    m_block.assign(size, 0);
    Translation* first = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, m_block.data()) ||
        !VerQueryValueW(m_block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&first), &length) ||
        length < sizeof(Translation))
        return false;
    // The first translation listed is used: language 0x0409 with code page 0x04b0 gives
    // "\StringFileInfo\040904b0\".
    m_stringTable = Format(L"\\StringFileInfo\\%04x%04x\\", first->language, first->codePage);
    return true;
}

bool CFileVersionReader::LoadFromModule(HMODULE module)
{
    return LoadFromFile(ModulePath(module));
}

bool CFileVersionReader::LoadFromCLSID(const CLSID& classId)
{
    return LoadFromFile(FindServerFile(classId));
}

std::wstring CFileVersionReader::GetFileVersion() const
{
    return GetVersion(L"FileVersion");
}

std::wstring CFileVersionReader::GetProductVersion() const
{
    return GetVersion(L"ProductVersion");
}

std::wstring CFileVersionReader::GetVersion(std::wstring_view name) const
{
    const std::wstring query = m_stringTable + std::wstring(name);
    wchar_t* value = nullptr;
    UINT length = 0;
    if (m_stringTable.empty() ||
        !VerQueryValueW(m_block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
        return {};
    // Stops at the first null, since the length may include the terminator. Spaces stay, so "1, 2"
    // becomes "1. 2".
    std::wstring version(value, std::find(value, value + length, L'\0'));
    std::ranges::replace(version, L',', L'.');
    return version;
}
