#include "model/commands/IndexPath.h"

#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/ReferenceParameters.h"

CParameterBase& ResolveIndexedParameter(IVirtualMemory& memory, ParameterId start, const IndexPath& path)
{
    CParameterBase* parameter = &ResolveReference(memory, {start});
    for (const IndexPathStep& step : path) {
        const auto index = [&] { return EvaluateSelector(memory, static_cast<int32_t>(step.value), step.isParameter); };
        if (const auto* array = dynamic_cast<CHARTIndexArray*>(parameter))
            parameter = &array->GetParameterAtIndex(index());
        else if (const auto* collection = dynamic_cast<CStandardCollectionParameter*>(parameter))
            parameter = &collection->GetMemberParameter(index());
        else
            break;
    }
    return *parameter;
}
