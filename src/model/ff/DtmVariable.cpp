#include "model/ff/DtmVariable.h"

#include "base/text/Conversions.h"
#include "base/text/FdtEnums.h"
#include "base/xml/XmlUtilities.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/ParameterDescriptionBuilder.h"

#include <cmath>

namespace {

// Where a variable holds its value, and what to log when it is refused.
struct Form
{
    std::wstring_view query;
    std::wstring_view attribute;
    std::wstring_view failure;
    bool mandatory = true;
};

constexpr Form kNumber{L".//fdt:NumberData", L"number", L"Error setting numeric parameter", false};
constexpr Form kEnumerator{L".//fdt:Value/fdt:Variant/fdt:EnumeratorVariable/fdt:Variable/fdt:EnumeratorEntry",
                           L"index", L"Error setting enum parameter"};
constexpr Form kBitEnumerator{L".//fdt:Value/fdt:Variant/fdt:BitEnumeratorVariable/fdt:BitVariable/fdt:EnumeratorEntry",
                              L"index", L"Error setting bit enum parameter"};
constexpr Form kString{L".//fdt:Value/fdt:Variant/fdt:StringData", L"string", L"Error setting string parameter"};
constexpr Form kDate{L".//fdt:Value/fdt:Variant/fdt:TimeData", L"time", L"Error setting date parameter"};

struct Representation
{
    FdtDataType dataType;
    const Form* form;
};

std::optional<Representation> RepresentationOf(EValueType type)
{
    using enum EValueType;
    switch (type) {
    case EUInt8:
    case EUInt16:
    case EUInt24:
    case EUInt32:
    case EInt8:
    case EInt16:
    case EInt24:
    case EInt32:
        return Representation{FdtDataType::Int, &kNumber};
    case EFloat:
        return Representation{FdtDataType::Float, &kNumber};
    case EDouble:
        return Representation{FdtDataType::Double, &kNumber};
    case EEnum8:
        return Representation{FdtDataType::Enumerator, &kEnumerator};
    case EBitEnum8:
    case EBitEnum16:
    case EBitEnum32:
        return Representation{FdtDataType::BitEnumerator, &kBitEnumerator};
    case EPackedAscii:
        return Representation{FdtDataType::PackedAscii, &kString};
    case EAscii:
        return Representation{FdtDataType::Ascii, &kString};
    case EDate:
        return Representation{FdtDataType::Date, &kDate};
    default:
        return std::nullopt;
    }
}

void AppendEntry(const CXMLNode& parent, uint32_t index, std::wstring_view name)
{
    parent.AppendElement(L"fdt:EnumeratorEntry")
        .SetAttribute(L"index", CConversions::to_string(index))
        .SetAttribute(L"name", name);
}

void AppendNumber(const CXMLNode& parent, std::wstring_view text)
{
    parent.AppendElement(L"fdt:NumberData").SetAttribute(L"number", text);
}

void WriteRanges(const CXMLNode& variable, const CNumericParameter& number)
{
    CXMLNode ranges;
    for (const CNumericRange& bounds : number.GetRanges()) {
        if (bounds == CNumericRange{})
            continue;
        if (!ranges)
            ranges = variable.AppendElement(L"fdt:Ranges");
        const CXMLNode range = ranges.AppendElement(L"fdt:Range");
        AppendNumber(range.AppendElement(L"fdt:LowerRange"), number.GetMinText(bounds));
        AppendNumber(range.AppendElement(L"fdt:UpperRange"), number.GetMaxText(bounds));
    }
}

void WriteNumberData(const CXMLNode& variable, const CXMLNode& variant, const CNumericParameter& number)
{
    const bool valid = std::isfinite(number.GetRawValue()) && number.IsValueInRange();
    AppendNumber(variant, valid ? number.GetEngineeringValue() : L"0");
    if (!valid)
        variable.SetAttribute(L"statusFlag", L"invalid");
    WriteRanges(variable, number);
}

// The names are the keys of the labels, not their texts.
void WriteEnumerator(const CXMLNode& enumerator, std::wstring_view holder, const CListedValueParameter& parameter)
{
    const uint32_t value = parameter.GetValue();
    AppendEntry(enumerator.AppendElement(holder), value, parameter.GetValueLabel(value));
    const CXMLNode entries = enumerator.AppendElement(L"fdt:EnumeratorEntries");
    for (const CPossibleEnumValue& entry : parameter.GetPossibleValues())
        AppendEntry(entries, entry.value, entry.GetLabel());
}

void WriteValue(const CXMLNode& variable, const CXMLNode& variant, const CPrimitiveParameter& parameter,
                const Form& form)
{
    if (const auto* number = dynamic_cast<const CNumericParameter*>(&parameter))
        WriteNumberData(variable, variant, *number);
    else if (const auto* bits = dynamic_cast<const CBitEnumParameter*>(&parameter))
        WriteEnumerator(variant.AppendElement(L"fdt:BitEnumeratorVariable"), L"fdt:BitVariable", *bits);
    else if (const auto* choice = dynamic_cast<const CEnumParameter*>(&parameter))
        WriteEnumerator(variant.AppendElement(L"fdt:EnumeratorVariable"), L"fdt:Variable", *choice);
    else
        variant.AppendElement(&form == &kDate ? L"fdt:TimeData" : L"fdt:StringData")
            .SetAttribute(form.attribute, ToDocumentText(parameter.GetEngineeringValue()));
}

} // namespace

void DtmVariable::Write(const CXMLNode& variables, const CPrimitiveParameter& parameter)
{
    // A 16-bit bit enumeration is imported but not exported.
    const auto representation = RepresentationOf(parameter.GetValueType());
    if (!representation || parameter.GetValueType() == EValueType::EBitEnum16)
        return;

    const CXMLNode variable = variables.CreateElement(L"fdt:DtmVariable");
    variable.SetAttribute(L"name", parameter.GetName());
    const CXMLNode variant = variable.AppendElement(L"fdt:Value").AppendElement(L"fdt:Variant");
    variant.SetAttribute(L"dataType", DataTypeToString(representation->dataType));
    if (const uint32_t size = parameter.GetValueSize())
        variant.SetAttribute(L"byteLength", CConversions::to_string(size));

    if (const std::wstring unit = parameter.GetUnitText(); !unit.empty()) {
        const CXMLNode enumerator = variable.AppendElement(L"fdt:Unit").AppendElement(L"fdt:EnumeratorVariable");
        AppendEntry(enumerator.AppendElement(L"fdt:Variable"), 1, unit);
    }
    WriteValue(variable, variant, parameter, *representation->form);

    const CXMLNode status = variable.AppendElement(L"fdt:StatusInformation");
    status.SetAttribute(L"readAccess", L"1").SetAttribute(L"writeAccess", L"0");
    AppendEntry(status, 0, L"");
    variables.AppendChild(variable);
}

std::optional<DtmVariable::Value> DtmVariable::Read(const CXMLNode& variable, const CPrimitiveParameter& parameter)
{
    const auto representation = RepresentationOf(parameter.GetValueType());
    if (!representation)
        return std::nullopt;
    const Form& form = *representation->form;
    return Value{CXMLUtilities::GetAttributeValue(variable, form.query, form.attribute, form.mandatory), form.failure};
}
