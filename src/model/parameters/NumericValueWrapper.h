// The wrapper of the ten numeric types, which differ only in data. The unsigned ones also hold
// enumerations, bit enumerations and the boolean. Any thread.
#pragma once

#include "model/parameters/ValueWrapper.h"

struct NumericType
{
    EValueType type;
    uint32_t size;
    double lowest;
    double highest;
    unsigned getters; // CValueWrapper::EAccessor flags
    unsigned setters;

    bool Holds(double value) const { return value >= lowest && value <= highest; }
};

// Throws for a type that is not one of the ten.
const NumericType& GetNumericType(EValueType type);

class CNumericValueWrapper : public CValueWrapper
{
public:
    CNumericValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type);

    std::wstring GetValueText() const override;

    // Stores a raw value in whatever width the type has; an integer type drops the fraction. Throws
    // std::range_error for an integer that does not fit.
    void Store(double value);

private:
    double Load() const;
    double GetNumber(EAccessor accessor) const override;
    void SetNumber(EAccessor accessor, double value) override;
};
