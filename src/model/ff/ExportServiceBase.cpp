#include "model/ff/ExportServiceBase.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/frame/AuditTrailEvent.h"
#include "dtm/frame/IDTMNotification.h"
#include "model/ff/DtmVariable.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/services/IAuditService.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kSection = L"//ExportedVariables";

InputResult RefusalFromErrorOf(const auto& body)
{
    try {
        return body();
    } catch (const CBaseException& error) {
        return InputResult::Refused(TranslateText(L"EXPORT_SERVICE_ERROR_SETTING_PARAM") + error.GetMessage());
    } catch (...) {
        return InputResult::RefusedWithKey(L"EXPORT_SERVICE_ERROR_SETTING_PARAM_UNKNOWN_REASON");
    }
}

void AuditChange(IAuditService& audit, std::wstring_view name, std::wstring_view oldText, std::wstring_view newText)
{
    if (!audit.StartTransaction())
        return;
    GuardLog([&] {
        CAuditTrailEvent event;
        event.InitVariableEvent(name, oldText, newText);
        audit.LogAuditEvent(event.GetXML(), false);
    });
    audit.EndTransaction();
}

} // namespace

void CExportServiceBase::LogFailureOf(std::wstring_view failure, const auto& body)
{
    if (const CBaseException error = GuardKeep(body); error.HasError())
        m_services.GetLogger().LogError(failure, error.GetMessage());
}

bool CExportServiceBase::AddVariable(ParameterId id)
{
    if (std::ranges::find(m_variables, id) != m_variables.end())
        return false;
    m_variables.push_back(id);
    return true;
}

void CExportServiceBase::ExportVariables(CDTMParameterDocument& document)
{
    if (!document.GetDocument())
        return;
    LogFailureOf(L"Error during export variables in parameter document.",
                 [&] { WriteVariables(document.GetDocument()); });
}

void CExportServiceBase::WriteVariables(const CXMLNode& document)
{
    if (const CXMLNode old = document.Select(kSection))
        old.Remove();
    if (m_variables.empty())
        return;

    const CXMLNode variables = document.Select(L"/FDT/DtmDevice")
                                   .AppendElement(L"ExportedVariables", document.Root().NamespaceUri())
                                   .AppendElement(L"fdt:DtmVariables");
    variables.SetAttribute(L"name", L"DTM Variables");

    // The memory is named, not selected: the worker may be reading into the current one.
    const IVirtualMemory& offline = m_parameters.GetMemory(EMemoryId::Offline);
    const std::scoped_lock lock(offline.GetLock());
    for (const ParameterId id : m_variables) {
        if (const auto* parameter = offline.Find<CPrimitiveParameter>(id))
            DtmVariable::Write(variables, *parameter);
    }
}

void CExportServiceBase::ImportVariables(CDTMParameterDocument& document)
{
    LogFailureOf(L"Error during reading exported variables from parameter document.", [&] {
        if (!CXMLUtilities::NodeExists(document.GetDocument(), kSection))
            return;
        for (const CXMLNode& variable : document.GetDocument().SelectAll(L"//fdt:DtmVariable")) {
            if (const InputResult result = RefusalFromErrorOf([&] { return ImportVariable(variable); }); !result)
                m_frame.SignalError(result.errorText);
        }
    });
}

InputResult CExportServiceBase::ImportVariable(const CXMLNode& variable)
{
    using CXMLUtilities::GetAttributeValue;
    if (!CConversions::to_bool(GetAttributeValue(variable, L"./fdt:StatusInformation", L"writeAccess", false)))
        return InputResult::Accepted();

    const uint32_t id = m_services.GetLookupService().GetIDForName(GetAttributeValue(variable, {}, L"name", true));
    CParameterBase* found = m_parameters.GetParameter(id);
    if (!found)
        return InputResult::Refused(TranslateText(L"EXPORT_SERVICE_UNKNOWN_PARAM") + CConversions::to_string(id));

    auto* parameter = dynamic_cast<CPrimitiveParameter*>(found);
    const auto value = parameter ? DtmVariable::Read(variable, *parameter) : std::nullopt;
    if (!value)
        return InputResult::Refused({});

    const InputResult result = SetValueText(*parameter, value->text);
    if (!result)
        m_services.GetLogger().LogError(value->failure, result.errorText);
    return result;
}

InputResult CExportServiceBase::SetValueText(CPrimitiveParameter& parameter, std::wstring_view text)
{
    const std::wstring oldText = parameter.GetEngineeringValue();
    const InputResult result = parameter.SetFromEngineeringValue(text);
    if (result && m_audit)
        AuditChange(*m_audit, parameter.GetName(), oldText, text);
    return result;
}
