// Splits the bytes of a reply over the parameters that its items name. Called on the worker.
//
// A reply may be short: the items that lie wholly inside it are stored, the others keep their values and time stamps
// and are not available until a later reply brings them.
#pragma once

#include "model/commands/CommandDataBase.h"

#include <optional>
#include <span>
#include <string_view>

class ICommunication;

// The reply being taken apart. Both forms of taking give nothing for what the reply does not cover.
class CReplyData
{
public:
    explicit CReplyData(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    // Leaves an open bit field and takes the next whole bytes, which the caller may convert in place.
    std::optional<std::span<uint8_t>> Take(size_t count);
    // The value under the item's mask, from the open field when it has room and else from the next one.
    std::optional<uint32_t> TakeBits(const CTransactionItem& item);

    bool IsOverrun() const { return m_position > m_bytes.size(); }
    size_t GetLength() const { return m_bytes.size(); }
    // The bytes asked for so far, whether the reply had them or not.
    size_t GetPosition() const { return m_position; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
    // The bytes just before the position.
    BitField m_field;
};

class CCommandDataDisassembler : public CCommandDataBase
{
public:
    CCommandDataDisassembler(IParameters& parameters, ICommunication& communication)
        : CCommandDataBase(parameters), m_communication(communication)
    {}

    // False when the reply is short.
    bool Disassemble(std::span<CTransactionItem> items, std::wstring_view hexText);

protected:
    // One value; a protocol overrides it for the types that it codes in its own way.
    virtual void DisassembleValue(const CTransactionItem& item, ParameterId id, CReplyData& reply);
    // Makes bytes in stored order the parameter's fresh, available value.
    void StoreValue(ParameterId id, std::span<const uint8_t> bytes);

private:
    ICommunication& m_communication;
};
