// Tunes the alarm limits of one segment: the voltage limits from its power supply or the user's entries, the others
// from what the module has measured. It runs on the worker.
#pragma once

#include "device/description/Identifiers.h"
#include "device/methods/VoltageLimitsMethod.h"

class CMethod_DITB_m_segm_alarms_optimization : public CVoltageLimitsMethod
{
public:
    CMethod_DITB_m_segm_alarms_optimization(CMethodEnvironment& environment, uint32_t id, unsigned segment);

private:
    void RunSteps() override;

    VoltageLimits ChooseVoltageLimits();
    void SetNoiseLimits();
    uint8_t ChooseDeviceCountLimits();
    float ChooseSignalVariation();
    void SendSignalLevelLimits(unsigned device, float variation);
    void SetRetransmissionRateLimit(unsigned device);
    void SendDeviceCountLimits(uint8_t lowInForce);

    ParameterId Id(BlockItem item, uint32_t member = 0) const
    {
        return Segment::Id(m_segment, item).WithMember(member);
    }

    unsigned m_segment;
};
