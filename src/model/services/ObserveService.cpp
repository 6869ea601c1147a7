/*
 * Keeps the watched parameters in the order they were added, without duplicates, and describes
 * them as XML from the online memory. User interfaces are notified only when the list really
 * changes; the notification carries no list, which GetObserveUIParams supplies.
 */
#include "model/services/ObserveService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/xml/XmlWriter.h"
#include "dtm/lifecycle/IUIManager.h"
#include "model/parameters/Parameters.h"

#include <algorithm>

void CObserveService::AddObservedParameter(ParameterId id)
{
    if (std::ranges::find(m_observed, id) != m_observed.end())
        return;
    m_observed.push_back(id);
    m_environment.uiManager.NotifyAll(ENotification::ObservedParametersChanged);
}

void CObserveService::RemoveObservedParameter(ParameterId id)
{
    if (std::erase(m_observed, id) > 0)
        m_environment.uiManager.NotifyAll(ENotification::ObservedParametersChanged);
}

std::wstring CObserveService::GetObserveUIParams()
{
    // Filled only by the last step, so an error on the way gives an empty text and not half a
    // document.
    std::wstring document;
    GuardLog([&] {
        const IVirtualMemory& online = m_environment.parameters.GetMemory(EMemoryId::Online);
        CXMLWriter xml;
        xml.AddElement(L"ObserveUIParams");
        for (const ParameterId id : m_observed) {
            // An identifier that the online memory does not know is left out of the document but
            // stays in the list.
            if (const CParameterBase* parameter = online.GetParameter(id)) {
                xml.AddElement(L"Parameter")
                    .SetAttribute(L"parameterID", id.value)
                    .SetAttribute(L"name", parameter->GetName())
                    .SetAttribute(L"label", TranslateText(parameter->GetLabel()))
                    .SetAttribute(L"unit", parameter->GetUnitText())
                    .MoveToParent();
            }
        }
        document = xml.GetXml();
    });
    return document;
}
