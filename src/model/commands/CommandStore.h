// The commands of a device model by number. Any thread may call it: the worker adds and removes temporary commands
// while the frame's thread looks others up.
#pragma once

#include "model/commands/Command.h"

#include <memory>
#include <mutex>
#include <unordered_map>

class ICommonServices;

class CCommandStore
{
public:
    explicit CCommandStore(ICommonServices& services) : m_services(services) {}

    // The first command under a number stays. Its name is entered in the name lookup.
    void AddCommand(std::shared_ptr<CCommand> command, int32_t number);
    // Null for an unknown number.
    std::shared_ptr<CCommand> GetCommand(int32_t number) const;
    void RemoveCommand(int32_t number);

private:
    ICommonServices& m_services;
    mutable std::mutex m_mutex;
    // A command that was removed leaves a null.
    std::unordered_map<int32_t, std::shared_ptr<CCommand>> m_commands;
};
