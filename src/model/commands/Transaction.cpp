#include "model/commands/Transaction.h"

#include <bit>
#include <climits>

CTransactionItem CTransactionItem::Constant(uint8_t byte)
{
    return {.kind = EItemKind::Constant, .constant = byte};
}

CTransactionItem CTransactionItem::Indexed(ParameterId start, IndexPath path)
{
    return {.parameter = start, .kind = EItemKind::Indexed, .indexPath = std::make_shared<IndexPath>(std::move(path))};
}

size_t CTransactionItem::GetFieldWidth() const
{
    return width != 0 ? width : (std::bit_width(mask) + CHAR_BIT - 1) / CHAR_BIT;
}

void CTransaction::AddRequestItem(CTransactionItem item)
{
    m_items.insert(m_items.begin() + m_requestCount, std::move(item));
    ++m_requestCount;
}

void CTransaction::AddReplyItem(CTransactionItem item)
{
    m_items.push_back(std::move(item));
}

void CTransaction::AddRequestItem(ParameterId id, uint32_t mask, int32_t auxiliary, uint8_t width)
{
    AddRequestItem(CTransactionItem{id, mask, auxiliary, width});
}

void CTransaction::AddReplyItem(ParameterId id, uint32_t mask, int32_t auxiliary, uint8_t width)
{
    AddReplyItem(CTransactionItem{id, mask, auxiliary, width});
}
