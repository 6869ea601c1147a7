// The converters between parameters and FMS data. FF numbers the bits of a byte from the top, so bit enumerations and
// bit strings travel with every byte mirrored, and in the byte order of the memory. Called on the worker.
#pragma once

#include "model/commands/CommandDataAssembler.h"
#include "model/commands/CommandDataDisassembler.h"

class CFFCommandDataAssembler final : public CCommandDataAssembler
{
public:
    using CCommandDataAssembler::CCommandDataAssembler;

protected:
    void AssembleValue(const CTransactionItem& item, ParameterId id, CRequestData& request) override;
};

class CFFCommandDataDisassembler final : public CCommandDataDisassembler
{
public:
    using CCommandDataDisassembler::CCommandDataDisassembler;

protected:
    void DisassembleValue(const CTransactionItem& item, ParameterId id, CReplyData& reply) override;
};
