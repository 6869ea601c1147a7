#include "dtm/lifecycle/StringObject.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlLoader.h"

std::wstring CStringObject::GetValue() const
{
    const std::scoped_lock lock(m_mutex);
    return m_value;
}

bool CStringObject::SetValue(std::wstring_view value)
{
    const std::scoped_lock lock(m_mutex);
    if (m_value == value)
        return false;
    m_value = value;
    m_modified = true;
    return true;
}

void CStringObject::LoadFromXML(std::wstring_view text)
{
    const auto wrapped = Guard([&] { return GetXMLLoader().LoadFromString(text).SelectText(L"//StringObject"); },
                               [] { return std::nullopt; });
    SetValue(wrapped ? *wrapped : text);
    ClearDirty();
}
