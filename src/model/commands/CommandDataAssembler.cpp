#include "model/commands/CommandDataAssembler.h"

#include "model/parameters/PrimitiveParameter.h"

#include <algorithm>
#include <bit>
#include <climits>

std::span<uint8_t> CRequestData::Append(std::span<const uint8_t> bytes)
{
    m_field = {};
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return std::span(m_bytes).last(bytes.size());
}

void CRequestData::AppendBits(const CTransactionItem& item, uint32_t value)
{
    if (!m_field.HasRoomFor(item)) {
        m_field = {item.GetFieldWidth()};
        m_bytes.resize(m_bytes.size() + m_field.width);
    }
    m_field.taken |= item.mask;

    uint32_t bits = value << std::countr_zero(item.mask) & item.mask;
    for (size_t fromEnd = 1; fromEnd <= m_field.width; ++fromEnd, bits >>= CHAR_BIT)
        m_bytes[m_bytes.size() - fromEnd] |= static_cast<uint8_t>(bits);
}

std::vector<uint8_t> CCommandDataAssembler::Assemble(std::span<const CTransactionItem> items)
{
    CRequestData request;
    for (const CTransactionItem& item : items) {
        if (item.kind == EItemKind::Constant)
            request.Append({&item.constant, 1});
        else
            AssembleValue(item, GetTarget(item), request);
    }
    return request.GetBytes();
}

void CCommandDataAssembler::AssembleValue(const CTransactionItem& item, ParameterId id, CRequestData& request)
{
    std::vector<uint8_t> bytes = GetParameterData(id);
    if (item.mask != 0) {
        // Values are stored least significant byte first; what does not fit the mask is cut off.
        uint32_t value = 0;
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
            value = value << CHAR_BIT | *byte;
        request.AppendBits(item, value);
        return;
    }
    if (GetParameter(id).GetWireOrder() == EWireOrder::Reversed)
        std::ranges::reverse(bytes);
    request.Append(bytes);
}
