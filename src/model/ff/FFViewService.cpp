#include "model/ff/FFViewService.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"

void CFFViewService::AddVFD(std::wstring_view vfdTag)
{
    m_vfds.try_emplace(std::wstring(vfdTag), std::wstring(vfdTag), m_commands);
}

void CFFViewService::AddBlock(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t firstViewIndex)
{
    GetVFD(vfdTag).AddBlock(blockIndex, firstViewIndex);
}

void CFFViewService::AddView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId, std::wstring_view name)
{
    CFFBlock& block = GetVFD(vfdTag).GetBlock(blockIndex);
    block.AddView(viewId, name);
    if (!name.empty() && !m_viewsByName.contains(name))
        m_viewsByName.emplace(name, &block.GetView(name));
}

void CFFViewService::AddViewParameter(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId, ParameterId id)
{
    GetView(vfdTag, blockIndex, viewId).AddParameter(id);
}

CFFVFD& CFFViewService::GetVFD(std::wstring_view vfdTag)
{
    const auto found = m_vfds.find(vfdTag);
    if (found == m_vfds.end())
        throw CBaseException(EError::ElementNotFound, Format(L"The specified VFD (VFD tag = %s) not found.", vfdTag));
    return found->second;
}

CFFView& CFFViewService::GetView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId)
{
    return GetVFD(vfdTag).GetBlock(blockIndex).GetView(viewId);
}

bool CFFViewService::ReadView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId)
{
    return GetView(vfdTag, blockIndex, viewId).Read();
}

bool CFFViewService::WriteView(std::wstring_view vfdTag, uint16_t blockIndex, uint16_t viewId,
                               const CFFView::ParameterHandler& confirmed)
{
    return GetView(vfdTag, blockIndex, viewId).Write(confirmed);
}

bool CFFViewService::ReadViewByName(std::wstring_view name)
{
    const auto found = m_viewsByName.find(name);
    return found == m_viewsByName.end() || found->second->Read();
}
