// Builds the bytes of a request from the parameters that its items name. Called on the worker.
#pragma once

#include "model/commands/CommandDataBase.h"

#include <span>

// The request being built.
class CRequestData
{
public:
    // Ends an open bit field and appends whole bytes. Returns them in place, valid until the next call.
    std::span<uint8_t> Append(std::span<const uint8_t> bytes);
    // Puts the value under the item's mask, in the open field when there is room and else in a new one.
    void AppendBits(const CTransactionItem& item, uint32_t value);

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    // The last bytes of the request.
    BitField m_field;
};

class CCommandDataAssembler : public CCommandDataBase
{
public:
    explicit CCommandDataAssembler(IParameters& parameters) : CCommandDataBase(parameters) {}

    std::vector<uint8_t> Assemble(std::span<const CTransactionItem> items);

protected:
    // One value; a protocol overrides it for the types that it codes in its own way.
    virtual void AssembleValue(const CTransactionItem& item, ParameterId id, CRequestData& request);
};
