// A folder for a test's files that goes away with it.
#pragma once

#include "base/system/IdGenerator.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Makes a folder with a new unique name below the system's temporary one and removes it with all
// its content at the end.
class TempFolder
{
public:
    TempFolder() { std::filesystem::create_directory(m_path); }
    // A copy would remove the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder()
    {
        // A destructor must not throw, so a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::wstring Path(std::wstring_view name = {}) const { return m_path / name; }

    // Returns the file's path.
    std::wstring Write(std::wstring_view name, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return Path(name);
    }

    std::string Read(std::wstring_view name) const
    {
        std::ifstream file(m_path / name, std::ios::binary);
        // A file that cannot be opened reads as empty.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path m_path = std::filesystem::temp_directory_path() / CreateGuidString();
};
