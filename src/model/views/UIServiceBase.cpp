/*
 * Answers requests for view data, descriptions, value changes and edit actions by finding the
 * memory and passing the work to a builder or to the parameter itself. Each view request makes a
 * short-lived CViewBuilder around the shared description builder. Once that builder has been
 * dropped, document requests are logged and answered empty. The layout of a view comes from the
 * derived class, through GetMenuLayoutDescription.
 */
#include "model/views/UIServiceBase.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "dtm/frame/AuditTrailEvent.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/services/IAuditService.h"
#include "model/views/ViewBuilder.h"

namespace {

// Takes the selection as a function so that it runs inside the guard: a request that is no XML is
// then logged like a failing action and does not reach the caller. The first error ends the loop,
// and the controls after it are not run.
template <class SelectControls>
void RunPreEditActions(const IParameters& parameters, EMemoryId memoryId, SelectControls selectControls)
{
    const CBaseException error = GuardKeep([&] {
        const IVirtualMemory& memory = parameters.GetMemory(memoryId);
        for (const CXMLNode& control : selectControls()) {
            const auto id = GetParameterOfControl(control);
            // Skips controls without a numeric tag, such as those of methods, and numbers for
            // which Find yields no primitive parameter.
            if (auto* parameter = id ? memory.Find<CPrimitiveParameter>(*id) : nullptr)
                parameter->ExecutePreEditAction();
        }
    });
    if (error.HasError())
        LogError(L"Error in ExecutePreEditActions()", error.Format(L"%s %m %d"));
}

} // namespace

// Starts with a standard description builder, so documents can be made even if
// SetParameterDescriptionBuilder is not called.
CUIServiceBase::CUIServiceBase(const UIServiceEnvironment& environment)
    : m_environment(environment), m_descriptions(std::make_unique<CParameterDescriptionBuilder>())
{}

std::wstring CUIServiceBase::GetViewData(EMemoryId memory, std::wstring_view request)
{
    // Comes before the memory is looked up, so without a builder even an unknown memory gets the
    // empty document and no error.
    if (!CanBuildViews())
        return CViewBuilder::kEmptyViewData;
    return CViewBuilder(m_environment.parameters.GetMemory(memory), *m_descriptions, m_environment.operations)
        .GetViewData(request);
}

std::wstring CUIServiceBase::GetViewData(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                                         uint32_t viewId)
{
    if (!CanBuildViews())
        return CViewBuilder::kEmptyViewData;
    // The memory and the layout are obtained before CViewBuilder's own error handling begins, so
    // what they raise goes to the caller. Errors while the document is built are logged there and
    // give an empty ViewData.
    return CViewBuilder(m_environment.parameters.GetMemory(memory), *m_descriptions, m_environment.operations)
        .GetViewData(GetMenuLayoutDescription(user, progId, memory, viewId), viewId);
}

std::wstring CUIServiceBase::GetParameterDescription(EMemoryId memory, ParameterId id)
{
    if (!CanDescribe())
        return CParameterDescriptionBuilder::kEmptyDescription;
    // The last argument marks the control as enabled; there is no layout here that could say
    // otherwise.
    return m_descriptions->GetParameterDescription(m_environment.parameters.GetMemory(memory), id, true);
}

CategorizedDescription CUIServiceBase::GetCategorizedDescription(EMemoryId memory, ParameterId id)
{
    if (!CanDescribe())
        return {CParameterDescriptionBuilder::kEmptyDescription, EParameterCategory::Structured};
    return m_descriptions->GetParameterDescription(m_environment.parameters.GetMemory(memory), id);
}

bool CUIServiceBase::CanBuildViews() const
{
    if (!m_descriptions) {
        m_environment.services.GetLogger().LogError(
            L"Error in CUIServiceBase::GetViewData - there is no view builder available");
    }
    return m_descriptions != nullptr;
}

bool CUIServiceBase::CanDescribe() const
{
    if (!m_descriptions) {
        m_environment.services.GetLogger().LogError(
            L"Error in CUIServiceBase::GetParameterDescription - there is no parameter description builder available");
    }
    return m_descriptions != nullptr;
}

std::wstring CUIServiceBase::SetEngineeringValue(EMemoryId memory, ParameterId id, std::wstring_view text)
{
    std::wstring errorText;
    try {
        // A refusal that StoreValue answers as text returns from here and skips the log entry
        // below, which is for exceptions only.
        return StoreValue(memory, id, text);
    } catch (const std::invalid_argument&) {
        errorText = TranslateText(L"UISERVICE_NONEXISTENT_VIEW");
    } catch (...) {
        errorText = TranslateText(L"UISERVICE_UNKNOWN_ERROR");
    }
    m_environment.services.GetLogger().LogError(
        L"Error in CUIServiceBase::SetEngineeringValue - there is no parameter description builder available",
        errorText);
    return errorText;
}

// Does the change for SetEngineeringValue: finds the parameter, sets it and records old and new
// text. An empty answer means success. It may throw; the caller turns that into a text.
std::wstring CUIServiceBase::StoreValue(EMemoryId memory, ParameterId id, std::wstring_view text)
{
    // Held to the end, so that no other thread using this lock can change the value between
    // reading the old text, setting the new one and reading it back.
    const std::scoped_lock lock(m_environment.parameters.GetLock());
    CParameterBase* parameter = m_environment.parameters.GetMemory(memory).GetParameter(id);
    if (!parameter) {
        const std::wstring errorText = TranslateText(L"UISERVICE_NONEXISTENT_PARAM");
        m_environment.services.GetLogger().LogError(errorText, Format(L"ParameterID: %d", id.value));
        return errorText;
    }

    // Has to be read before the set, as the audit event needs the former value.
    const std::wstring oldText = ToDocumentText(parameter->GetEngineeringValue());
    // A refusal without a text of its own gets a general one, because an empty answer would be
    // taken for success.
    if (const InputResult result = parameter->SetFromEngineeringValue(text); !result)
        return result.errorText.empty() ? TranslateText(L"UISERVICE_UNKNOWN_FAIL") : result.errorText;

    CAuditTrailEvent event;
    // The new value is read back from the parameter, so the event shows what it holds now and not
    // what was typed. A refused input returns earlier and leaves no event.
    event.InitVariableEvent(parameter->GetName(), oldText, ToDocumentText(parameter->GetEngineeringValue()));
    m_environment.audit.LogAuditEvent(event.GetXML(), true);
    return {};
}

void CUIServiceBase::ExecutePreEditActions(EMemoryId memory, std::wstring_view layout, uint32_t viewId)
{
    // A view that the layout does not have yields no controls, so nothing is run and nothing is
    // logged.
    RunPreEditActions(m_environment.parameters, memory,
                      [&] { return SelectViewControls(FindView(GetXMLLoader().LoadFromString(layout), viewId)); });
}

void CUIServiceBase::ExecutePreEditActions(EMemoryId memory, std::wstring_view request)
{
    RunPreEditActions(m_environment.parameters, memory, [&] { return SelectListedControls(request); });
}

void CUIServiceBase::ExecutePostEditAction(EMemoryId memory, ParameterId id)
{
    if (auto* parameter = m_environment.parameters.GetMemory(memory).Find<CPrimitiveParameter>(id))
        parameter->ExecutePostEditAction();
}

void CUIServiceBase::SetParameterDescriptionBuilder(std::unique_ptr<CParameterDescriptionBuilder> builder)
{
    // A service that has dropped its builders stays without.
    if (builder && m_descriptions)
        m_descriptions = std::move(builder);
}

void CUIServiceBase::SetValueValidityPeriod(uint32_t seconds)
{
    // Reaches the present builder only. One passed to SetParameterDescriptionBuilder later does
    // not take the period over, so set the builder first.
    if (m_descriptions)
        m_descriptions->SetValueValidityPeriod(seconds);
}
