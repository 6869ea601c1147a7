/*
 * Turns one parameter into an entry of the printed document: label, display text, unit and, for
 * restricted numbers, the permitted ranges. A failure is logged and swallowed, so the caller's
 * loop goes on with the next parameter.
 */
#include "model/services/DocumentVariable.h"

#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "dtm/documents/Documentation.h"
#include "model/parameters/DeviceModelLogger.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/ParameterDescriptionBuilder.h"

namespace {

std::wstring GetDisplayText(const CPrimitiveParameter& parameter)
{
    if (const auto* choice = dynamic_cast<const CEnumParameter*>(&parameter))
        return TranslateText(choice->GetCurrentValueLabel());
    if (const auto* bits = dynamic_cast<const CBitEnumParameter*>(&parameter)) {
        // Two hexadecimal digits for each byte keep leading zeros: a value of 0x1A in two bytes
        // gives the format 0x%04X and the text 0x001A.
        const uint32_t digits = 2 * bits->GetValueSize();
        return Format(L"0x%0" + std::to_wstring(digits) + L"X", bits->GetValue());
    }
    return ToDocumentText(parameter.GetEngineeringValue());
}

void Insert(const CPrimitiveParameter& parameter, CDocumentation& document)
{
    // Unit, label and value are all read before the document is touched, so a failure in reading
    // them leaves no partial entry.
    const std::wstring unit = parameter.GetUnitText();
    document.AddDocumentVariable(TranslateText(parameter.GetLabel()), GetDisplayText(parameter));
    document.AddUnit(unit);

    const auto* number = dynamic_cast<const CNumericParameter*>(&parameter);
    // A range that spans the whole type says nothing to the reader, so it is omitted, as are
    // default-constructed ranges below.
    if (!number || number->IsFullTypeRange())
        return;
    for (const CNumericRange& range : number->GetRanges()) {
        if (range != CNumericRange{})
            document.AddRange(number->GetMinText(range), number->GetMaxText(range));
    }
}

} // namespace

void InsertDocumentVariable(ParameterId id, const IVirtualMemory& memory, CDocumentation& document,
                            IDeviceModelLogger& logger)
{
    const auto* parameter = memory.HasParameter(id) ? memory.Find<CPrimitiveParameter>(id) : nullptr;
    if (!parameter || !parameter->IsVisible())
        return;
    try {
        Insert(*parameter, document);
    } catch (...) {
        logger.LogError(
            L"CDocumentationService::InsertDocumentVariable - failed to create <DocumentVariable> for Parameter");
    }
}
