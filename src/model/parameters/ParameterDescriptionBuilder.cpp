#include "model/parameters/ParameterDescriptionBuilder.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlWriter.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/ReferenceParameters.h"
#include "model/parameters/StringParameter.h"
#include "model/parameters/TimeStamp.h"

#include <algorithm>

namespace {

const wchar_t* HandlingName(EHandling handling)
{
    switch (handling) {
    case EHandling::Read:
        return L"ParameterHandlingRead";
    case EHandling::Write:
        return L"ParameterHandlingWrite";
    case EHandling::ReadWrite:
        return L"ParameterHandlingBoth";
    default:
        return L"ParameterHandlingNone";
    }
}

const wchar_t* StatusName(EValueStatus status)
{
    switch (status) {
    case EValueStatus::Warning:
        return L"warning";
    case EValueStatus::Error:
        return L"error";
    default:
        return L"ok";
    }
}

void WriteCommonAttributes(const CPrimitiveParameter& parameter, CXMLWriter& xml)
{
    xml.SetAttribute(L"tag", parameter.GetIdentifier().value)
        .SetAttribute(L"parameterID", parameter.GetIdentifier().value)
        .SetAttribute(L"name", parameter.GetName())
        .SetAttribute(L"label", TranslateText(parameter.GetLabel()))
        .SetAttribute(L"value", ToDocumentText(parameter.GetEngineeringValue()))
        .SetAttribute(L"unit", ToDocumentText(parameter.GetUnitText()));
    if (!parameter.GetHelp().empty())
        xml.SetAttribute(L"tooltip", TranslateText(parameter.GetHelp()));
    xml.SetAttribute(L"modified", !parameter.GetValueWrapper().IsUnchanged());
}

void WriteNumericAttributes(const CNumericParameter& parameter, CXMLWriter& xml)
{
    const std::wstring min = parameter.GetMinText();
    const std::wstring max = parameter.GetMaxText();
    const CNumericOptions& options = parameter.GetOptions();
    const bool fractional = GetValueFamily(parameter.GetValueType()) == EValueFamily::Floating ||
                            options.format.Get().find(L'f') != std::wstring::npos;

    xml.SetAttribute(L"min", min).SetAttribute(L"max", max);
    xml.SetAttributeIfNotEmpty(L"editFormat",
                               (options.editFormat.IsEmpty() ? options.format : options.editFormat).Get());
    xml.AddElement(L"Validator").SetAttribute(L"type", fractional ? L"numericRange_double" : L"numericRange");
    xml.SetAttribute(L"min", min).SetAttribute(L"max", max).MoveToParent();
}

// The list element exists only when it has entries.
template <class Entries, class WriteAttributes>
void WriteList(const wchar_t* list, const wchar_t* item, const Entries& entries, CXMLWriter& xml, WriteAttributes write)
{
    if (entries.empty())
        return;
    xml.AddElement(list);
    for (const auto& entry : entries) {
        xml.AddElement(item);
        write(entry);
        xml.MoveToParent();
    }
    xml.MoveToParent();
}

void WriteEnumAttributes(const CEnumParameter& parameter, CXMLWriter& xml)
{
    WriteList(L"ChoiceCollection", L"Choice", parameter.GetPossibleValues(), xml, [&](const CPossibleEnumValue& entry) {
        xml.SetAttribute(L"caption", TranslateText(parameter.GetValueLabel(entry.value)))
            .SetAttribute(L"tag", entry.value);
    });
    xml.SetAttribute(L"selectedIndex", parameter.GetCurrentValueIndex());
}

void WriteIndexAttributes(const CPrimitiveParameter& parameter, CXMLWriter& xml)
{
    const auto* index = dynamic_cast<const IIndexParameter*>(&parameter);
    if (!index)
        return;
    if (const auto* array = parameter.GetMemory().Find<CHARTIndexArray>(index->GetReferencedParameterId())) {
        WriteList(L"ChoiceCollection", L"Choice", array->GetElements(), xml, [&](const ArrayElement& element) {
            xml.SetAttribute(L"caption", TranslateText(element.label.Get()));
            xml.SetAttribute(L"tag", static_cast<uint32_t>(element.index));
        });
    }
    xml.SetAttribute(L"selectedIndex", parameter.GetValueWrapper().GetUInt32());
}

void WriteBitEnumAttributes(const CBitEnumParameter& parameter, CXMLWriter& xml)
{
    WriteList(L"BitEnumeratorList", L"BitEnumerator", parameter.GetPossibleValues(), xml,
              [&](const CPossibleEnumValue& entry) {
                  const std::wstring& help = parameter.GetValueHelp(entry.value);
                  xml.SetAttribute(L"label", TranslateText(parameter.GetValueLabel(entry.value)))
                      .SetAttribute(L"value", entry.value)
                      .SetAttribute(L"tooltip", help.empty() ? help : TranslateText(help))
                      .SetAttribute(L"status", StatusName(parameter.GetValueStatus(entry.value)));
              });
}

void WriteImageAttributes(const CImageParameter& parameter, CXMLWriter& xml)
{
    xml.SetAttribute(L"tag", parameter.GetIdentifier().value);
    xml.SetAttribute(L"imagePath", MakeAbsolutePath(TranslateText(parameter.GetImagePath())));
}

} // namespace

std::wstring ToDocumentText(std::wstring_view valueText)
{
    constexpr wchar_t kReplacementCharacter = 0xFFFD;
    std::wstring text = ReplaceForbiddenXmlCharacters(CStringUtilities::UpToFirstZero(valueText));
    std::ranges::replace(text, kReplacementCharacter, L'?');
    return text;
}

std::wstring CParameterDescriptionBuilder::GetParameterDescription(ParameterId id, bool enabled) const
{
    const IVirtualMemory* source = m_source;
    return source ? GetParameterDescription(*source, id, enabled) : kEmptyDescription;
}

CategorizedDescription CParameterDescriptionBuilder::GetParameterDescription(ParameterId id) const
{
    const IVirtualMemory* source = m_source;
    return source ? GetParameterDescription(*source, id)
                  : CategorizedDescription{kEmptyDescription, EParameterCategory::NoControl};
}

std::wstring CParameterDescriptionBuilder::GetParameterDescription(const IVirtualMemory& memory, ParameterId id,
                                                                   bool enabled) const
{
    std::wstring description = kEmptyDescription;
    GuardLog(L"ParameterDescriptionBuilder", [&] {
        if (CParameterBase* parameter = memory.GetParameter(id))
            description = Describe(*parameter, enabled);
    });
    return description;
}

CategorizedDescription CParameterDescriptionBuilder::GetParameterDescription(const IVirtualMemory& memory,
                                                                             ParameterId id) const
{
    CParameterBase* parameter = memory.GetParameter(id);
    if (!parameter)
        return {kEmptyDescription, EParameterCategory::NoControl};
    const EParameterCategory category = GetParameterCategory(*parameter);
    return {GetParameterDescription(memory, id, true), category};
}

std::wstring CParameterDescriptionBuilder::Describe(CParameterBase& parameter, bool enabled) const
{
    CXMLWriter xml;
    WriteParameterDescription(parameter, enabled, xml);
    return xml.GetXml();
}

void CParameterDescriptionBuilder::WriteParameterDescription(CParameterBase& parameter, bool enabled,
                                                             CXMLWriter& xml) const
{
    const std::scoped_lock hold(parameter.GetMemory().GetLock());

    xml.AddElement(L"ControlData");
    for (const wchar_t* name : {L"tag", L"name", L"label", L"value", L"unit"})
        xml.SetAttribute(name, L"");
    xml.SetAttribute(L"dynamic", false).SetAttribute(L"available", IsAvailable(parameter));
    xml.SetAttribute(L"enabled", enabled).SetAttribute(L"modified", false);

    if (CPrimitiveParameter* primitive = parameter.AsPrimitive()) {
        WriteCommonAttributes(*primitive, xml);
        WriteTypedAttributes(*primitive, xml);
    } else if (const auto* image = dynamic_cast<const CImageParameter*>(&parameter)) {
        WriteImageAttributes(*image, xml);
    }
}

bool CParameterDescriptionBuilder::IsValueExpired(const CParameterBase& parameter) const
{
    return CurrentTimeStamp() - parameter.GetTimeStamp() > int64_t{m_validityPeriod};
}

bool CParameterDescriptionBuilder::IsAvailable(CParameterBase& parameter) const
{
    if (!parameter.GetMemory().IsOnlineMemory())
        return true;
    if (parameter.HasValidityCheck() && IsValueExpired(parameter))
        return false;
    return !parameter.AsPrimitive() || parameter.AsPrimitive()->IsValueAvailable();
}

void CParameterDescriptionBuilder::WriteTypedAttributes(CPrimitiveParameter& parameter, CXMLWriter& xml) const
{
    if (parameter.IsRefreshing() && parameter.GetMemory().IsOnlineMemory())
        xml.SetAttribute(L"refreshing", true);
    if (const InputResult check = parameter.ValidateValue(); !check)
        xml.SetAttributeIfNotEmpty(L"semanticError", check.errorText);
    xml.SetAttribute(L"handling", HandlingName(parameter.GetHandling()));
    if (parameter.GetHandling() == EHandling::Read)
        xml.SetAttribute(L"enabled", false);
    xml.SetAttribute(L"visible", parameter.IsVisible());
    xml.SetAttribute(L"valueType", GetValueTypeName(parameter.GetValueType()));

    switch (GetValueFamily(parameter.GetValueType())) {
    case EValueFamily::Unsigned:
    case EValueFamily::Signed:
    case EValueFamily::Floating:
        WriteNumericAttributes(dynamic_cast<const CNumericParameter&>(parameter), xml);
        break;
    case EValueFamily::Index:
        WriteIndexAttributes(parameter, xml);
        break;
    case EValueFamily::Enum:
        WriteEnumAttributes(dynamic_cast<const CEnumParameter&>(parameter), xml);
        break;
    case EValueFamily::BitEnum:
        WriteBitEnumAttributes(dynamic_cast<const CBitEnumParameter&>(parameter), xml);
        break;
    case EValueFamily::String:
        WriteStringAttributes(dynamic_cast<const CStringParameter&>(parameter), xml);
        break;
    case EValueFamily::DateTime:
        break;
    case EValueFamily::Other:
        WriteCustomAttributes(parameter, xml);
        break;
    }
}

void CParameterDescriptionBuilder::WriteStringAttributes(const CStringParameter& parameter, CXMLWriter& xml)
{
    const uint32_t charactersPerUnit = parameter.GetValueType() == EValueType::EOctetString ? 2 : 1;
    xml.SetAttribute(L"stringLength", parameter.GetLength() * charactersPerUnit);
}

EParameterCategory CParameterDescriptionBuilder::GetParameterCategory(CParameterBase& parameter) const
{
    const CPrimitiveParameter* primitive = parameter.AsPrimitive();
    if (!primitive) {
        return parameter.GetParameterType() <= EParameterType::EReferenceStruct ? EParameterCategory::Structured
                                                                                : EParameterCategory::NoControl;
    }
    switch (GetValueFamily(primitive->GetValueType())) {
    case EValueFamily::Unsigned:
    case EValueFamily::Signed:
    case EValueFamily::Floating:
        return EParameterCategory::Numeric;
    case EValueFamily::Index:
    case EValueFamily::Enum:
        return EParameterCategory::Choice;
    case EValueFamily::BitEnum:
        return EParameterCategory::BitSet;
    case EValueFamily::String:
        return EParameterCategory::Text;
    case EValueFamily::DateTime:
        return EParameterCategory::DateTime;
    default:
        return GetCustomCategory(*primitive);
    }
}
