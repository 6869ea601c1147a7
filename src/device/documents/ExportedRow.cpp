#include "device/documents/ExportedRow.h"

#include "base/language/LanguageSupport.h"
#include "base/xml/XmlNode.h"
#include "device/views/AlertStatus.h"

#include <algorithm>

ExportedRow ExportedRow::FromModule(const CModuleReader& module, const AlarmRecord& record)
{
    const CParameterBase& parameter = module.Parameter(record.paramId);
    ExportedRow row{TranslateText(parameter.GetLabel()), ToDocumentText(parameter.GetUnitText()),
                    module.Text(record.paramId)};
    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        if (record.limitIds[role])
            row.limits[role] = module.Text(record.limitIds[role]);
    }
    if (record.Has(EAlertStatusFromValue))
        row.alertStatus = std::to_wstring(module.Number(record.paramId));
    else if (const auto status = GetParameterAlertStatus(module, record.paramId))
        row.alertStatus = std::to_wstring(*status);
    return row;
}

ExportedRow ExportedRow::FromElement(const CXMLNode& parameter)
{
    ExportedRow row{parameter.Attribute(L"label"), parameter.Attribute(L"unit"), parameter.Attribute(L"value")};
    for (size_t role = 0; role < ELimitRoleCount; ++role)
        row.limits[role] = parameter.FindAttribute(LimitName(role));
    row.alertStatus = parameter.FindAttribute(L"alertStatus");
    return row;
}

std::wstring ExportedRow::LimitName(size_t role)
{
    constexpr PerLimit<const wchar_t*> kKeys = {L"LABEL_LOW_LIMIT", L"LABEL_LOWLOW_LIMIT", L"LABEL_HIGH_LIMIT",
                                                L"LABEL_HIGH_HIGH_LIMIT"};
    return TranslateText(kKeys.at(role));
}

bool ExportedRow::HasLimits() const
{
    return std::ranges::any_of(limits, [](const auto& limit) { return limit.has_value(); });
}
