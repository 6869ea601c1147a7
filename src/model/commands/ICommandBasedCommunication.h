// The command level of a communication service. Commands run on the worker.
#pragma once

#include "model/commands/CommandIdentifier.h"
#include "model/parameters/ParameterId.h"

class CCommandAssembler;
class CCommandSelector;

class ICommandBasedCommunication
{
public:
    virtual ~ICommandBasedCommunication() = default;

    virtual CCommandAssembler& GetCommandAssembler() = 0;
    virtual CCommandSelector& GetCommandSelector() = 0;

    // Both return when the device has answered: false when it refused, or left values out of its reply.
    virtual bool ExecuteReadCommand(CCommandIdentifier identifier) = 0;
    virtual bool ExecuteWriteCommand(CCommandIdentifier identifier) = 0;

    // Both raise an error for a parameter without such a command.
    virtual CCommandIdentifier GetReadCommandIdentifier(ParameterId id) = 0;
    virtual CCommandIdentifier GetWriteCommandIdentifier(ParameterId id) = 0;
};
