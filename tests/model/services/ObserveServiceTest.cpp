#include "model/services/ObserveService.h"
#include "tests/support/ModelFixture.h"

namespace {

using Observe = ModelFixture;

TEST_F(Observe, ListsWatchedParametersInOrderAndAnnouncesOnlyChanges)
{
    CObserveService service({parameters, dtm});
    for (const ParameterId id : {kVoltage, kTag, kVoltage, kUnknown, kCount})
        service.AddObservedParameter(id);
    service.RemoveObservedParameter(kTag);
    service.RemoveObservedParameter(kMode);

    EXPECT_EQ(dtm.Notified(ENotification::ObservedParametersChanged).size(), 5u);
    EXPECT_EQ(Outline(service.GetObserveUIParams(), L"/ObserveUIParams/*"),
              (Texts{L"Parameter parameterID=2 name=VOLTAGE label=##Voltage unit=##V",
                     L"Parameter parameterID=1 name=COUNT label=##Count unit="}));
}

} // namespace
