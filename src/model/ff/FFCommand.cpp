#include "model/ff/FFCommand.h"

CFFCommand::CFFCommand(int32_t number, std::wstring vfdTag, uint16_t objectIndex, ECommandAccess access,
                       uint8_t subIndex)
    : CCommand(std::to_wstring(number)), m_vfdTag(std::move(vfdTag)), m_number(number), m_objectIndex(objectIndex),
      m_subIndex(subIndex), m_access(access)
{
    AddTransaction();
}

void CFFCommand::AddItem(ParameterId id)
{
    if (m_access == ECommandAccess::Read)
        AddReplyItem(id);
    else
        AddRequestItem(id);
}

std::span<const CTransactionItem> CFFCommand::GetItems() const
{
    const CTransaction& transaction = *GetTransaction(0);
    return m_access == ECommandAccess::Read ? transaction.GetReplyItems() : transaction.GetRequestItems();
}
