// Creates the module's twelve methods and hands them to the environment's method store. It runs once, at start-up,
// after the method layer exists. A failure is logged and raised.
#pragma once

#include "model/parameters/Initializer.h"

class CMethodInitializer : public CMethodInitializerBase
{
public:
    using CMethodInitializerBase::CMethodInitializerBase;

    void Initialize() override;
};
