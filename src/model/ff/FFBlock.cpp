#include "model/ff/FFBlock.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"

void CFFBlock::AddView(uint16_t viewId, std::wstring_view name)
{
    if (m_views.contains(viewId))
        return;
    const uint16_t index = viewId == 1 ? m_firstViewIndex : GetView(static_cast<uint16_t>(viewId - 1)).GetEndIndex();
    CFFView& view = m_views.try_emplace(viewId, m_vfdTag, index, m_commands).first->second;
    if (!name.empty())
        m_viewsByName[std::wstring(name)] = &view;
}

CFFView& CFFBlock::GetView(uint16_t viewId)
{
    const auto found = m_views.find(viewId);
    if (found == m_views.end())
        throw CBaseException(EError::ElementNotFound, Format(L"The specified view (view id = %d) not found.", viewId));
    return found->second;
}

CFFView& CFFBlock::GetView(std::wstring_view name)
{
    const auto found = m_viewsByName.find(name);
    if (found == m_viewsByName.end())
        throw CBaseException(EError::ElementNotFound,
                             Format(L"The specified view (view name = \"%s\") not found.", name));
    return *found->second;
}
