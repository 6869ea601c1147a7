/*
 * Opens files and reads them whole, reporting failure as an empty handle or an error number
 * instead of throwing one.
 */
#include "base/system/File.h"

UniqueHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition)
{
    const HANDLE file =
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW fails with INVALID_HANDLE_VALUE, which is not null; mapping it lets callers test
    // the handle.
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

FileContent ReadWholeFile(const std::wstring& path, DWORD sharing)
{
    const UniqueHandle file = OpenFileHandle(path, GENERIC_READ, sharing, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size))
        return {.error = GetLastError()};
    if (size.HighPart != 0)
        return {.error = ERROR_FILE_TOO_LARGE};
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr))
        return {.error = GetLastError()};
    // The file may have shrunk since its size was asked.
    bytes.resize(read);
    return {.bytes = std::move(bytes)};
}
