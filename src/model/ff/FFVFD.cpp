#include "model/ff/FFVFD.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"

void CFFVFD::AddBlock(uint16_t blockIndex, uint16_t firstViewIndex)
{
    m_blocks.try_emplace(blockIndex, m_tag, firstViewIndex, m_commands);
}

CFFBlock& CFFVFD::GetBlock(uint16_t blockIndex)
{
    const auto found = m_blocks.find(blockIndex);
    if (found == m_blocks.end())
        throw CBaseException(
            EError::ElementNotFound,
            Format(L"The specified block (VFD tag = %s, Block Index = %d) not found.", m_tag, blockIndex));
    return found->second;
}
