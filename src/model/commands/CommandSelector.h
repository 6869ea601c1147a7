// Tells which command reads a parameter and which writes it. It is filled at start-up; afterwards any thread may ask.
#pragma once

#include "model/commands/CommandIdentifier.h"
#include "model/parameters/ParameterId.h"

#include <unordered_map>

class ICommonServices;

class CCommandSelector
{
public:
    explicit CCommandSelector(ICommonServices& services) : m_services(services) {}

    // The first registration of a parameter and an access holds.
    void AddCommandForParameter(ParameterId id, CCommandIdentifier command, ECommandAccess access);
    bool HasReadCommand(ParameterId id) const { return m_readCommands.contains(id); }
    bool HasWriteCommand(ParameterId id) const { return m_writeCommands.contains(id); }
    // Logs and raises an error when there is none.
    CCommandIdentifier GetCommandIdentifierForParameter(ParameterId id, ECommandAccess access) const;

private:
    using Commands = std::unordered_map<ParameterId, CCommandIdentifier>;

    ICommonServices& m_services;
    Commands m_readCommands;
    Commands m_writeCommands;
};
