// Gives a device model the commands that both editions of the module have in common. It runs once, at start-up; a
// failure is logged and raised.
#pragma once

#include "model/parameters/Initializer.h"

#include <string>

class CFFCommandInitializer final : public CCommandInitializerBase
{
public:
    CFFCommandInitializer(CCommandAssembler& assembler, CCommandSelector& selector, std::wstring vfdTag)
        : CCommandInitializerBase(assembler, selector), m_vfdTag(std::move(vfdTag))
    {}

    void Initialize() override;

private:
    std::wstring m_vfdTag;
};
