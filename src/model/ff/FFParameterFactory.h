// Adds the FOUNDATION Fieldbus types to the parameter factory. Their names are not entered in the lookup service.
// For the thread that builds the memory.
#pragma once

#include "model/parameters/FFTimeParameters.h"
#include "model/parameters/FFValueArray.h"
#include "model/parameters/FmsBooleanParameter.h"
#include "model/parameters/ParameterFactory.h"

class CFFParameterFactory : public CParameterFactory
{
public:
    using CParameterFactory::CParameterFactory;

    // A visible string, or any type that CreateStringParameter makes; null for others.
    CStringParameter* CreateStringFFVisibleParameter(ParameterId id, CSharedText name, EValueType type, uint32_t length)
    {
        return type == EValueType::EFFVisible ? Add<CStringFFVisibleParameter>(id, name, length)
                                              : CreateStringParameter(id, name, type, length);
    }

    CFFValueArray* CreateFFValueArray(ParameterId id, CSharedText name, ParameterId elementId, uint16_t elementCount)
    {
        return Add<CFFValueArray>(id, name, elementId, elementCount);
    }

    CFFTimeValueParameter* CreateFFTimeValueParameter(ParameterId id, CSharedText name)
    {
        return Add<CFFTimeValueParameter>(id, name);
    }

    CFFDateAndTimeParameter* CreateFFDateAndTimeParameter(ParameterId id, CSharedText name)
    {
        return Add<CFFDateAndTimeParameter>(id, name);
    }

    CFFDurationParameter* CreateFFDurationParameter(ParameterId id, CSharedText name)
    {
        return Add<CFFDurationParameter>(id, name);
    }

    CFmsBooleanParameter* CreateFmsBooleanParameter(ParameterId id, CSharedText name)
    {
        return Add<CFmsBooleanParameter>(id, name);
    }
};
