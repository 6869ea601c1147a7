// Creates parameters by value type and registers them in a memory, which owns them from then on. For
// the thread that builds that memory.
#pragma once

#include "model/parameters/EnumParameter.h"
#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/StringParameter.h"
#include "model/parameters/TimeParameter.h"

class ICommonServices;

// A creator answers null, and creates nothing, for a value type that is not its own.
class CParameterFactory
{
public:
    // With services, the names are entered in their lookup service.
    CParameterFactory(IVirtualMemory& memory, ICommonServices* services) : m_memory(memory), m_services(services) {}

    CNumericParameter* CreateNumericParameter(ParameterId id, CSharedText name, EValueType type);
    CNumericParameter* CreateNumericParameterWithRange(ParameterId id, CSharedText name, EValueType type, double lower,
                                                       double upper);
    CNumericParameter* CreateNumericParameterWithFactor(ParameterId id, CSharedText name, EValueType type, double lower,
                                                        double upper, double factor);

    // Also applies the default.
    CNumericParameter* CreateNumericParameterWithOptions(ParameterId id, CSharedText name, EValueType type,
                                                         double lower, double upper, double factor,
                                                         double defaultValue);

    CEnumParameter* CreateEnumParameter(ParameterId id, CSharedText name, EValueType type);
    CBitEnumParameter* CreateBitEnumParameter(ParameterId id, CSharedText name, EValueType type);
    CStringParameter* CreateStringParameter(ParameterId id, CSharedText name, EValueType type, uint32_t length);
    CTimeParameter* CreateTimeParameter(ParameterId id, CSharedText name, ETimeMode mode);

    // Creates and registers a parameter of a given class, without entering its name in the lookup.
    template <class Parameter, class... Arguments>
    Parameter* Add(ParameterId id, CSharedText name, Arguments... arguments)
    {
        auto parameter = std::make_unique<Parameter>(m_memory, name, id, arguments...);
        Parameter* created = parameter.get();
        CParameterBase* registered = &m_memory.AddParameter(std::move(parameter), id);
        return registered == created ? created : dynamic_cast<Parameter*>(registered);
    }

private:
    template <class Parameter>
    Parameter* Named(Parameter* parameter, CSharedText name);
    CNumericParameter* CreateNumeric(ParameterId id, CSharedText name, EValueType type, CNumericOptions options);

    IVirtualMemory& m_memory;
    ICommonServices* m_services;
};
