// One of the four views of a block: consecutive objects, each of which carries many parameters in one FMS request.
// It is filled at start-up, then read and written on the worker.
#pragma once

#include "model/commands/ICommandBasedCommunication.h"
#include "model/ff/FFCommand.h"

#include <functional>

// Makes and runs the commands of all views of one device model.
class CFFViewCommands
{
public:
    explicit CFFViewCommands(ICommandBasedCommunication& communication) : m_communication(communication) {}

    // The command is in the store when this returns.
    std::shared_ptr<CFFCommand> Create(const std::wstring& vfdTag, uint16_t objectIndex, ECommandAccess access);
    bool Execute(const CFFCommand& command);

private:
    // Above the numbers of the device's command table, below those of the MIB reads.
    static constexpr int32_t kFirstNumber = 0x1000001;

    ICommandBasedCommunication& m_communication;
    int32_t m_nextNumber = kFirstNumber;
};

class CFFView
{
public:
    using ParameterHandler = std::function<void(ParameterId)>;

    CFFView(std::wstring vfdTag, uint16_t objectIndex, CFFViewCommands& commands)
        : m_vfdTag(std::move(vfdTag)), m_objectIndex(objectIndex), m_commands(commands)
    {}

    // Every object of a view begins with the same parameter, the static revision: adding it again opens the next.
    void AddParameter(ParameterId id);

    uint16_t GetObjectIndex() const { return m_objectIndex; }
    // The index after the view's last object.
    uint16_t GetEndIndex() const { return static_cast<uint16_t>(m_objectIndex + m_objects.size()); }

    // Both go on after an object that the device refuses, and then return false. An error ends them.
    bool Read();
    // `confirmed` hears of each parameter that the device took.
    bool Write(const ParameterHandler& confirmed = {});

private:
    struct Object
    {
        std::shared_ptr<CFFCommand> read;
        std::shared_ptr<CFFCommand> write;
    };

    std::wstring m_vfdTag;
    uint16_t m_objectIndex;
    CFFViewCommands& m_commands;
    std::vector<Object> m_objects;
};
