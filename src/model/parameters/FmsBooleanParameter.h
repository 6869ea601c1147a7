// The FMS boolean. It shows "true" or "false" but is entered as 255 or 0. Values may be used from any
// thread.
#pragma once

#include "model/parameters/NumericValueWrapper.h"
#include "model/parameters/PrimitiveParameter.h"

class CFmsBooleanParameter final : public CPrimitiveParameter
{
public:
    CFmsBooleanParameter(IVirtualMemory& memory, CSharedText name, ParameterId id);

    using CPrimitiveParameter::GetValueWrapper;
    CValueWrapper& GetValueWrapper() override { return m_value; }

    std::wstring GetEngineeringValue() const override;
    InputResult SetFromEngineeringValue(std::wstring_view text) override;
    void ApplyDefaultValue() override;

private:
    CNumericValueWrapper m_value;
};
