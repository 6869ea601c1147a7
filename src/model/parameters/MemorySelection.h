// Makes one memory of a set the current one for a scope. For the worker, whose transfers use the current memory.
#pragma once

#include "model/parameters/Parameters.h"

class CMemorySelection
{
public:
    CMemorySelection(IParameters& parameters, EMemoryId id)
        : m_parameters(parameters), m_previous(parameters.GetCurrentMemoryId())
    {
        parameters.SelectMemory(id);
    }
    CMemorySelection(const CMemorySelection&) = delete;
    CMemorySelection& operator=(const CMemorySelection&) = delete;
    ~CMemorySelection() { m_parameters.SelectMemory(m_previous); }

private:
    IParameters& m_parameters;
    EMemoryId m_previous;
};
