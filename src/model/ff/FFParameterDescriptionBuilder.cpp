#include "model/ff/FFParameterDescriptionBuilder.h"

#include "base/text/Conversions.h"
#include "base/xml/XmlWriter.h"
#include "model/parameters/FFValueArray.h"
#include "model/parameters/StringParameter.h"

namespace {

void WriteValueArray(const CFFValueArray& array, CXMLWriter& xml)
{
    const CPrimitiveParameter& element = array.GetMemory().GetPrimitiveParameter(array.GetElementParameterId());
    xml.AddElement(L"FFValueArray")
        .SetAttribute(L"elementType", GetParameterTypeName(element.GetParameterType()))
        .SetAttribute(L"valueType", GetValueTypeName(element.GetValueType()));
    for (uint32_t index = 0; index < array.GetElementCount(); ++index) {
        xml.AddElement(L"ArrayElement")
            .SetAttribute(L"index", index)
            .SetAttribute(L"value", CConversions::to_hex_string(array.GetElementValue(index)))
            .SetAttribute(L"description", array.GetElementDescription(index))
            .MoveToParent();
    }
    xml.MoveToParent();
}

} // namespace

void CFFParameterDescriptionBuilder::WriteCustomAttributes(CPrimitiveParameter& parameter, CXMLWriter& xml) const
{
    if (const auto* text = dynamic_cast<const CStringFFVisibleParameter*>(&parameter))
        WriteStringAttributes(*text, xml);
    else if (const auto* array = dynamic_cast<const CFFValueArray*>(&parameter))
        WriteValueArray(*array, xml);
}

EParameterCategory CFFParameterDescriptionBuilder::GetCustomCategory(const CPrimitiveParameter& parameter) const
{
    switch (parameter.GetValueType()) {
    case EValueType::EFFVisible:
        return EParameterCategory::Text;
    case EValueType::EFFTimeValue:
    case EValueType::EFFDateAndTime:
    case EValueType::EFFDuration:
        return EParameterCategory::DateTime;
    case EValueType::EFFValueArray:
        return EParameterCategory::ValueArray;
    default:
        return EParameterCategory::NoControl;
    }
}
