// Describes the FF value types to the user interfaces. Any thread.
#pragma once

#include "model/parameters/ParameterDescriptionBuilder.h"

class CFFParameterDescriptionBuilder final : public CParameterDescriptionBuilder
{
public:
    using CParameterDescriptionBuilder::CParameterDescriptionBuilder;

protected:
    void WriteCustomAttributes(CPrimitiveParameter& parameter, CXMLWriter& xml) const override;
    EParameterCategory GetCustomCategory(const CPrimitiveParameter& parameter) const override;
};
