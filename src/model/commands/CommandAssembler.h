// Turns a transaction into request data and reply data back into parameter values, both as hexadecimal text. It owns
// the commands. The worker converts; the store may be used from any thread.
#pragma once

#include "model/commands/CommandDataAssembler.h"
#include "model/commands/CommandDataDisassembler.h"
#include "model/commands/CommandStore.h"

#include <memory>
#include <string>
#include <string_view>

class CCommandAssembler
{
public:
    CCommandAssembler(std::unique_ptr<CCommandDataAssembler> dataAssembler,
                      std::unique_ptr<CCommandDataDisassembler> dataDisassembler, ICommonServices& services);

    CCommandStore& GetCommandStore() { return m_store; }
    void AddCommand(std::shared_ptr<CCommand> command, int32_t number);

    // For an unknown command the request is empty and the reply is ignored. An unknown transaction is an error.
    std::wstring AssembleRequest(CCommandIdentifier identifier);
    // False when the reply lacks some of the items.
    bool DisassembleReply(CCommandIdentifier identifier, std::wstring_view hexText);

private:
    CCommandStore m_store;
    std::unique_ptr<CCommandDataAssembler> m_dataAssembler;
    std::unique_ptr<CCommandDataDisassembler> m_dataDisassembler;
};
