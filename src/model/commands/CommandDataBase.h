// What the two converters between parameters and wire bytes share. They work on the current memory, on the worker.
#pragma once

#include "model/commands/Transaction.h"

#include <vector>

class CPrimitiveParameter;
class IParameters;

// The bit field that consecutive masked items share. Its bytes travel most significant first.
struct BitField
{
    // False when the item is too wide for this field or overlaps bits that are taken: it then starts the next one.
    bool HasRoomFor(const CTransactionItem& item) const
    {
        return (item.mask & taken) == 0 && item.GetFieldWidth() <= width;
    }

    size_t width = 0;
    uint32_t taken = 0;
};

class CCommandDataBase
{
public:
    virtual ~CCommandDataBase() = default;

protected:
    explicit CCommandDataBase(IParameters& parameters) : m_parameters(parameters) {}

    IParameters& GetParameters() const { return m_parameters; }
    // Both raise the memory's error for an identifier that names no primitive parameter.
    CPrimitiveParameter& GetParameter(ParameterId id) const;
    // The bytes in the primary buffer, copied under the parameter set's lock.
    std::vector<uint8_t> GetParameterData(ParameterId id) const;
    // The parameter that a value item or an indexed item stands for.
    ParameterId GetTarget(const CTransactionItem& item) const;

private:
    IParameters& m_parameters;
};
