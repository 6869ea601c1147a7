// Reads a device's FOUNDATION Fieldbus capabilities file (Common File Format). Parse runs once,
// while the device is initialised; afterwards any thread may read the records.
#pragma once

#include "model/ff/cff/CffRecords.h"

#include <filesystem>
#include <optional>
#include <string_view>

class CCffExtractor
{
public:
    // The numbers of the [SM VFD n] sections.
    static constexpr uint8_t kManagementVfd = 1;
    static constexpr uint8_t kApplicationVfd = 2;

    // False when the file cannot be read, is no capabilities file or holds a bad value.
    bool Parse(const std::filesystem::path& path);
    bool ParseText(std::wstring_view text);

    const CFileHeader& GetFileHeader() const { return m_fileHeader; }
    const CDeviceHeader& GetDeviceHeader() const { return m_deviceHeader; }
    const CSystemManagement& GetSystemManagement() const { return m_systemManagement; }
    const CNetworkManagement& GetNetworkManagement() const { return m_networkManagement; }
    const CFBAP& GetFBAP() const { return m_fbap; }

    // Empty when the file has no [SM VFD number].
    std::wstring GetVfdTag(uint8_t number) const;

    // The lowest Block_Index of the file's resource blocks.
    std::optional<uint16_t> GetResourceBlockIndex() const;

private:
    class Parser;

    CFileHeader m_fileHeader;
    CDeviceHeader m_deviceHeader;
    CSystemManagement m_systemManagement;
    CNetworkManagement m_networkManagement;
    CFBAP m_fbap;
};
