// Fills a memory with all parameters of the module. Their order is the layout of a stored data set and must not change.
// Run it as CParameterInitializerCustom<CParameterInitializer>, which logs a failure. Any thread may fill a memory of
// its own.
#pragma once

#include "model/parameters/Initializer.h"

class CParameterInitializer : public CParameterInitializerBase
{
public:
    using CParameterInitializerBase::CParameterInitializerBase;

    void Initialize() override;
};
