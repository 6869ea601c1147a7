#include "model/ff/FFView.h"

#include "model/commands/CommandAssembler.h"

std::shared_ptr<CFFCommand> CFFViewCommands::Create(const std::wstring& vfdTag, uint16_t objectIndex,
                                                    ECommandAccess access)
{
    auto command = std::make_shared<CFFCommand>(m_nextNumber++, vfdTag, objectIndex, access);
    m_communication.GetCommandAssembler().AddCommand(command, command->GetNumber());
    return command;
}

bool CFFViewCommands::Execute(const CFFCommand& command)
{
    const CCommandIdentifier identifier(command.GetNumber());
    return command.GetAccess() == ECommandAccess::Read ? m_communication.ExecuteReadCommand(identifier)
                                                       : m_communication.ExecuteWriteCommand(identifier);
}

void CFFView::AddParameter(ParameterId id)
{
    if (m_objects.empty() || id == m_objects.front().read->GetItems().front().parameter) {
        const uint16_t index = GetEndIndex();
        m_objects.push_back({m_commands.Create(m_vfdTag, index, ECommandAccess::Read),
                             m_commands.Create(m_vfdTag, index, ECommandAccess::Write)});
    }
    m_objects.back().read->AddItem(id);
    m_objects.back().write->AddItem(id);
}

bool CFFView::Read()
{
    bool complete = true;
    for (const Object& object : m_objects)
        complete &= m_commands.Execute(*object.read);
    return complete;
}

bool CFFView::Write(const ParameterHandler& confirmed)
{
    bool complete = true;
    for (const Object& object : m_objects) {
        if (!m_commands.Execute(*object.write)) {
            complete = false;
        } else if (confirmed) {
            for (const CTransactionItem& item : object.write->GetItems())
                confirmed(item.parameter);
        }
    }
    return complete;
}
