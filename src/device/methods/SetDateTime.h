// Sets the module's clock to the computer's local time, once the user has agreed. It runs on the worker.
#pragma once

#include "device/methods/CompiledMethod.h"

class CMethod_DISTB_m_set_date_time : public CCompiledMethod
{
public:
    CMethod_DISTB_m_set_date_time(CMethodEnvironment& environment, uint32_t id);

private:
    void RunSteps() override;
};
