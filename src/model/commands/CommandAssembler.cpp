#include "model/commands/CommandAssembler.h"

#include "base/text/Conversions.h"

CCommandAssembler::CCommandAssembler(std::unique_ptr<CCommandDataAssembler> dataAssembler,
                                     std::unique_ptr<CCommandDataDisassembler> dataDisassembler,
                                     ICommonServices& services)
    : m_store(services), m_dataAssembler(std::move(dataAssembler)), m_dataDisassembler(std::move(dataDisassembler))
{}

void CCommandAssembler::AddCommand(std::shared_ptr<CCommand> command, int32_t number)
{
    m_store.AddCommand(std::move(command), number);
}

std::wstring CCommandAssembler::AssembleRequest(CCommandIdentifier identifier)
{
    const auto command = m_store.GetCommand(identifier.command);
    if (!command)
        return {};
    const auto items = command->RequireTransaction(identifier.transaction).GetRequestItems();
    return CConversions::to_hex_string(m_dataAssembler->Assemble(items));
}

bool CCommandAssembler::DisassembleReply(CCommandIdentifier identifier, std::wstring_view hexText)
{
    const auto command = m_store.GetCommand(identifier.command);
    if (!command)
        return true;
    const auto items = command->RequireTransaction(identifier.transaction).GetReplyItems();
    return items.empty() || m_dataDisassembler->Disassemble(items, hexText);
}
