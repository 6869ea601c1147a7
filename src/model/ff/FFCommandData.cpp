#include "model/ff/FFCommandData.h"

#include "model/parameters/PrimitiveParameter.h"

namespace {

bool TravelsMirrored(const CPrimitiveParameter& parameter)
{
    const EValueType type = parameter.GetValueType();
    return type == EValueType::EBitString || GetValueFamily(type) == EValueFamily::BitEnum;
}

void ReverseBitOrder(std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes) {
        unsigned mirrored = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            mirrored = mirrored << 1 | (byte >> bit & 1);
        byte = static_cast<uint8_t>(mirrored);
    }
}

} // namespace

void CFFCommandDataAssembler::AssembleValue(const CTransactionItem& item, ParameterId id, CRequestData& request)
{
    if (TravelsMirrored(GetParameter(id)))
        ReverseBitOrder(request.Append(GetParameterData(id)));
    else
        CCommandDataAssembler::AssembleValue(item, id, request);
}

void CFFCommandDataDisassembler::DisassembleValue(const CTransactionItem& item, ParameterId id, CReplyData& reply)
{
    const CPrimitiveParameter& parameter = GetParameter(id);
    if (!TravelsMirrored(parameter)) {
        CCommandDataDisassembler::DisassembleValue(item, id, reply);
    } else if (const auto bytes = reply.Take(parameter.GetValueSize())) {
        ReverseBitOrder(*bytes);
        StoreValue(id, *bytes);
    }
}
