/*
 * Turns a layout's navigation tree into nested variable lists of a documentation. The constructor
 * resolves the function to its user interface and loads the layout once; Write then hands each top
 * entry to InsertEntry, which calls itself for the entries below. For each entry the parameters of
 * its view are collected, refreshed from the device if wanted, and inserted with what the memory
 * then holds. The refresh flag is shared by the whole walk, so one failed refresh ends refreshing
 * for all later entries.
 */
#include "model/services/LayoutDocumentation.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "dtm/documents/Documentation.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/commands/ICommunication.h"
#include "model/parameters/TimeStamp.h"
#include "model/services/DocumentVariable.h"
#include "model/views/IUIService.h"
#include "model/views/ViewBuilder.h"

namespace {

// The comparison is strict: a value aged 10 is still fresh, one aged 11 is read again.
constexpr int64_t kFreshSeconds = 10;

} // namespace

CLayoutDocumentation::CLayoutDocumentation(const Sources& sources, int32_t functionId, bool refresh)
    : m_sources(sources), m_refresh(refresh)
{
    const IFunctionManager& functions = sources.dtm.GetFunctionManager();
    m_progId = functions.FindActiveXProgId(functions.GetFunctionCall(functionId, false));
    m_navigation = GetXMLLoader().LoadFromString(
        sources.uiService.GetLayoutDescription(sources.dtm.GetUserInfo(), m_progId, sources.memory.GetMemoryId()));
}

void CLayoutDocumentation::Write(CDocumentation& document)
{
    for (const CXMLNode& entry : m_navigation.SelectAll(L"//NavigationArea/Entry"))
        InsertEntry(entry, document);
}

void CLayoutDocumentation::InsertEntry(const CXMLNode& entry, CDocumentation& document)
{
    document.PushVariableList(entry.Attribute(L"label"));

    // An entry without a view asks for view 0.
    const std::vector<ParameterId> ids =
        GetViewParameters(CConversions::to_uint32(entry.FindAttribute(L"assignedApplicationViewId").value_or(L"0")));
    if (m_refresh && m_sources.dtm.GetStatus().IsCommunicationSet())
        m_refresh = UploadParametersForOnlinePrinting(ids);
    for (const ParameterId id : ids)
        InsertDocumentVariable(id, m_sources.memory, document, m_sources.logger);

    // Only direct children, while the list of this entry is still open; that nests their lists in
    // it. Deeper entries come by the recursion.
    for (const CXMLNode& child : entry.SelectAll(L"./Entry"))
        InsertEntry(child, document);
    document.PopVariableList();
}

// Menus give each view a layout of its own; a layout file has them all beside the navigation.
std::vector<ParameterId> CLayoutDocumentation::GetViewParameters(uint32_t viewId) const
{
    const CXMLNode layout = GetXMLLoader().LoadFromString(m_sources.uiService.GetMenuLayoutDescription(
        m_sources.dtm.GetUserInfo(), m_progId, m_sources.memory.GetMemoryId(), viewId));
    const CXMLNode view = FindView(layout, viewId);

    std::vector<ParameterId> ids;
    // Controls that show no parameter are passed over.
    for (const CXMLNode& control : SelectViewControls(view ? view : FindView(m_navigation, viewId))) {
        if (const auto id = GetParameterOfControl(control))
            ids.push_back(*id);
    }
    return ids;
}

bool CLayoutDocumentation::UploadParametersForOnlinePrinting(const std::vector<ParameterId>& ids) const
{
    const IVirtualMemory& memory = m_sources.memory;
    // An error leaves the loop, so the remaining parameters of the view are not read; the caller
    // still prints them from memory.
    const bool done = GuardLog([&] {
        for (const ParameterId id : ids) {
            if (memory.HasParameter(id) && CurrentTimeStamp() - memory.GetParameter(id)->GetTimeStamp() > kFreshSeconds)
                m_sources.communication.ReadParameter(id);
        }
    });
    if (!done)
        m_sources.dtm.GetNotification().SignalError(TranslateText(L"ERROR_UPLOAD_PRINT"));
    return done;
}
