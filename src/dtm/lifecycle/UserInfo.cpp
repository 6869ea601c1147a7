#include "dtm/lifecycle/UserInfo.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlLoader.h"

void CUserInfo::LoadFromXML(std::wstring_view text)
{
    GuardRethrow([&] {
        const CXMLNode document = GetXMLLoader().LoadFromString(text, true, GetFdtCommonNamespaceManager());
        SetRights({.level = StringToUserLevel(document.SelectText(L"//@userLevel").value_or(L"")),
                   .administrator = document.SelectText(L"//@administrator") == L"1",
                   .oemService = document.SelectText(L"//@oemService") == L"1"});
        GetXMLLoader().CheckNamespace(document, L"x-schema:FDTUserInformationSchema.xml");
    });
}

void CUserInfo::SetRights(const Rights& rights)
{
    const std::scoped_lock lock(m_mutex);
    m_rights = rights;
}

FdtUserLevel CUserInfo::GetUserLevel() const
{
    const std::scoped_lock lock(m_mutex);
    return m_rights.value_or(Rights()).level;
}

bool CUserInfo::IsAdministrator() const
{
    return GetRights().administrator;
}

bool CUserInfo::IsOEMService() const
{
    return GetRights().oemService;
}

CUserInfo::Rights CUserInfo::GetRights() const
{
    const std::scoped_lock lock(m_mutex);
    if (!m_rights)
        throw CBaseException(EError::NotInitialized);
    return *m_rights;
}
