// One kind of device access, made of numbered transactions. It is filled by one thread and only read afterwards; it
// refers to parameters by identifier alone, so the DTMs of a process can share it.
#pragma once

#include "model/commands/CommandIdentifier.h"
#include "model/commands/Transaction.h"
#include "model/parameters/SharedText.h"

#include <vector>

class CCommand
{
public:
    explicit CCommand(CSharedText name) : m_name(name) {}
    virtual ~CCommand() = default;

    CSharedText GetName() const { return m_name; }

    // Transactions are numbered from 0. Adding one moves the earlier ones.
    CTransaction& AddTransaction();
    // Null for a number that the command does not have.
    CTransaction* GetTransaction(int32_t number);
    const CTransaction* GetTransaction(int32_t number) const;

    // These three raise InvalidIndex for a transaction that the command does not have.
    CTransaction& RequireTransaction(int32_t number);
    void AddRequestItem(ParameterId id, int32_t transaction = 0, uint32_t mask = 0, int32_t auxiliary = -1,
                        uint8_t width = 0);
    void AddReplyItem(ParameterId id, int32_t transaction = 0, uint32_t mask = 0, int32_t auxiliary = -1,
                      uint8_t width = 0);

private:
    CSharedText m_name;
    std::vector<CTransaction> m_transactions;
};
