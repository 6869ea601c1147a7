// Sets one pair of voltage limits for both power feeds, and the temperature limit from the module's temperature.
// It runs on the worker.
#pragma once

#include "device/methods/VoltageLimitsMethod.h"

class CMethod_DISTB_m_sys_alarm_optimization : public CVoltageLimitsMethod
{
public:
    CMethod_DISTB_m_sys_alarm_optimization(CMethodEnvironment& environment, uint32_t id);

private:
    void RunSteps() override;
};
