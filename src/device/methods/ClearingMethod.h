// Has the module clear something, for all of it, one segment or one device: a menu, up to two numbers, and a command
// of three octets. It runs on the worker.
#pragma once

#include "device/methods/CompiledMethod.h"

struct ClearingCommand
{
    // The numbers of the prompts that an option leads to; 0 is none. Two further on is the text for a bad number.
    struct Option
    {
        int segmentPrompt = 0;
        int devicePrompt = 0;
    };

    std::wstring_view name;
    std::wstring_view optionsWord;
    ParameterId parameter;
    std::span<const Option> options;
};

extern const ClearingCommand kDeleteHistorian;
extern const ClearingCommand kResetRetransmitCounters;

class CClearingMethod : public CCompiledMethod
{
public:
    CClearingMethod(CMethodEnvironment& environment, uint32_t id, const ClearingCommand& command)
        : CCompiledMethod(environment, id, command.name, command.name), m_command(command)
    {}

private:
    void RunSteps() override;
    uint8_t AskNumber(int prompt, const CUInt32Parameter& variable, unsigned highest);

    const ClearingCommand& m_command;
};
