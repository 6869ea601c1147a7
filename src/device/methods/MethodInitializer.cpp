#include "device/methods/MethodInitializer.h"

#include "device/methods/ClearingMethod.h"
#include "device/methods/SegmentAlarmOptimization.h"
#include "device/methods/SetDateTime.h"
#include "device/methods/SystemAlarmOptimization.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/MethodStore.h"

namespace {

constexpr uint32_t kSystemOptimizationId = 20000;
constexpr uint32_t kResetCountersId = 20001;
constexpr uint32_t kDeleteHistorianId = 20002;
constexpr uint32_t kSetDateTimeId = 20003;
constexpr uint32_t kFirstSegmentOptimizationId = 20004;

template <class Method, class... Arguments>
void Add(CMethodEnvironment& environment, uint32_t id, const Arguments&... arguments)
{
    environment.GetMethodStore().AddMethod(id, std::make_unique<Method>(environment, id, arguments...));
}

} // namespace

void CMethodInitializer::Initialize()
{
    RunTableInitializer(L"CMethodInitializer::Initialize", [this] {
        Add<CClearingMethod>(m_environment, kResetCountersId, kResetRetransmitCounters);
        Add<CClearingMethod>(m_environment, kDeleteHistorianId, kDeleteHistorian);
        Add<CMethod_DISTB_m_set_date_time>(m_environment, kSetDateTimeId);
        Add<CMethod_DISTB_m_sys_alarm_optimization>(m_environment, kSystemOptimizationId);
        for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
            Add<CMethod_DITB_m_segm_alarms_optimization>(m_environment, kFirstSegmentOptimizationId + segment - 1,
                                                         segment);
        }
    });
}
