// Reads the version resource of a module file. One thread at a time may use a reader.
#pragma once

#include "platform/Windows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CFileVersionReader
{
public:
    bool LoadFromFile(const std::wstring& path);
    bool LoadFromModule(HMODULE module);
    // From the file of the class's registered server.
    bool LoadFromCLSID(const CLSID& classId);

    // With dots in place of commas; empty when nothing is loaded or the value is missing.
    std::wstring GetFileVersion() const;
    std::wstring GetProductVersion() const;

private:
    std::wstring GetVersion(std::wstring_view name) const;

    std::wstring m_stringTable;
    std::vector<uint8_t> m_block;
};
