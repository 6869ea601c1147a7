// Declares the views of the transducer blocks and the discrete-input blocks; those of the resource block depend on the
// edition and are not here. It runs once, at start-up; a failure is logged and raised.
#pragma once

#include "model/ff/FFViewService.h"

class CFFViewServiceInitializer final : public CFFViewServiceInitializerBase
{
public:
    using CFFViewServiceInitializerBase::CFFViewServiceInitializerBase;

    void Initialize() override;
};
