#include "model/commands/Command.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"

#include <utility>

CTransaction& CCommand::AddTransaction()
{
    return m_transactions.emplace_back(static_cast<int32_t>(m_transactions.size()));
}

const CTransaction* CCommand::GetTransaction(int32_t number) const
{
    return number >= 0 && number < std::ssize(m_transactions) ? &m_transactions[number] : nullptr;
}

CTransaction* CCommand::GetTransaction(int32_t number)
{
    return const_cast<CTransaction*>(std::as_const(*this).GetTransaction(number));
}

CTransaction& CCommand::RequireTransaction(int32_t number)
{
    if (CTransaction* transaction = GetTransaction(number))
        return *transaction;
    throw CBaseException(EError::InvalidIndex, Format(L"Command %s has no transaction %d", m_name.Get(), number));
}

void CCommand::AddRequestItem(ParameterId id, int32_t transaction, uint32_t mask, int32_t auxiliary, uint8_t width)
{
    RequireTransaction(transaction).AddRequestItem(id, mask, auxiliary, width);
}

void CCommand::AddReplyItem(ParameterId id, int32_t transaction, uint32_t mask, int32_t auxiliary, uint8_t width)
{
    RequireTransaction(transaction).AddReplyItem(id, mask, auxiliary, width);
}
