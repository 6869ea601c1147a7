// The user that the frame named in IDtm::Config. Any thread may call it.
#pragma once

#include "base/text/FdtEnums.h"

#include <mutex>
#include <optional>
#include <string_view>

class CUserInfo
{
public:
    struct Rights
    {
        FdtUserLevel level = {};
        bool administrator = false;
        bool oemService = false;
    };

    void LoadFromXML(std::wstring_view document);
    void SetRights(const Rights& rights);

    // Observer while there is no user.
    FdtUserLevel GetUserLevel() const;
    // Both raise "Class is not initialized" while there is no user.
    bool IsAdministrator() const;
    bool IsOEMService() const;

private:
    Rights GetRights() const;

    mutable std::mutex m_mutex;
    std::optional<Rights> m_rights;
};
