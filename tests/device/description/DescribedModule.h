// A memory filled from the device description, with the services that the initializers need.
#pragma once

#include "base/text/Format.h"
#include "device/description/ParameterInitializer.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/VirtualMemory.h"

#include <gtest/gtest.h>

#include <algorithm>

class DescribedModule : public testing::Test
{
protected:
    DescribedModule() { CParameterInitializerCustom<CParameterInitializer>(memory, &services, nullptr).Initialize(); }

    // All parameters, in the order of their values.
    std::vector<CPrimitiveParameter*> StoredOrder() const
    {
        std::vector<CPrimitiveParameter*> parameters;
        for (ParameterId id : memory.GetReadableParameterIds())
            parameters.push_back(&memory.GetPrimitiveParameter(id));
        std::ranges::sort(parameters, {}, [](auto* parameter) { return parameter->GetValueWrapper().GetOffset(); });
        return parameters;
    }

    CCommonServices services;
    CVirtualMemory memory{nullptr, &services, L"OnlineParameters", true};
};
