#include "model/commands/CommandDataDisassembler.h"

#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "model/commands/ICommunication.h"
#include "model/parameters/Parameters.h"

#include <algorithm>
#include <bit>
#include <climits>

std::optional<std::span<uint8_t>> CReplyData::Take(size_t count)
{
    m_field = {};
    m_position += count;
    if (IsOverrun())
        return std::nullopt;
    return std::span(m_bytes).subspan(m_position - count, count);
}

std::optional<uint32_t> CReplyData::TakeBits(const CTransactionItem& item)
{
    if (!m_field.HasRoomFor(item)) {
        m_field = {item.GetFieldWidth()};
        m_position += m_field.width;
    }
    m_field.taken |= item.mask;
    if (IsOverrun())
        return std::nullopt;

    uint32_t bits = 0;
    for (const uint8_t byte : std::span(m_bytes).subspan(m_position - m_field.width, m_field.width))
        bits = bits << CHAR_BIT | byte;
    return (bits & item.mask) >> std::countr_zero(item.mask);
}

bool CCommandDataDisassembler::Disassemble(std::span<CTransactionItem> items, std::wstring_view hexText)
{
    CReplyData reply(CConversions::to_byte_array(hexText));
    for (CTransactionItem& item : items) {
        if (item.kind != EItemKind::Constant) {
            const ParameterId id = GetTarget(item);
            DisassembleValue(item, id, reply);
            if (reply.IsOverrun())
                GetParameter(id).SetValueAvailable(false);
        } else if (const auto byte = reply.Take(1)) {
            item.constant = byte->front();
        }
    }
    if (reply.IsOverrun()) {
        LogWarning(L"The device's reply is too short; the values that it lacks stay as they were.",
                   Format(L"%u of %u bytes", reply.GetLength(), reply.GetPosition()));
    }
    return !reply.IsOverrun();
}

void CCommandDataDisassembler::DisassembleValue(const CTransactionItem& item, ParameterId id, CReplyData& reply)
{
    const CPrimitiveParameter& parameter = GetParameter(id);
    if (item.mask == 0) {
        if (const auto bytes = reply.Take(parameter.GetValueSize())) {
            if (parameter.GetWireOrder() == EWireOrder::Reversed)
                std::ranges::reverse(*bytes);
            StoreValue(id, *bytes);
        }
    } else if (auto bits = reply.TakeBits(item)) {
        std::vector<uint8_t> bytes(parameter.GetValueSize());
        for (uint8_t& byte : bytes) {
            byte = static_cast<uint8_t>(*bits);
            *bits >>= CHAR_BIT;
        }
        StoreValue(id, bytes);
    }

    if (ICommunicationOptimizer* optimizer = m_communication.GetCommunicationOptimizer())
        optimizer->Unmark(item.parameter);
}

void CCommandDataDisassembler::StoreValue(ParameterId id, std::span<const uint8_t> bytes)
{
    GetParameter(id).SetValueAvailable(true);
    GetParameters().SetReceivedValue(id, bytes);
}
