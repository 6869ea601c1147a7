/*
 * Adds the layouts of one file to the base's handling of views and values. The constructor loads
 * the file once; if that fails, it drops both the layouts and the description builder, and later
 * requests get empty documents. A layout request checks that the memory exists before it asks the
 * layout builder.
 */
#include "model/views/UIService.h"

#include "base/errors/Guard.h"
#include "dtm/frame/IDTMNotification.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"

CUIService::CUIService(const UIServiceEnvironment& environment, IDTMNotification& frame, const std::wstring& layoutPath)
    : CUIServiceBase(environment)
{
    const CBaseException error = GuardKeep([&] { m_layouts.emplace().LoadLayoutFile(layoutPath); });
    if (!error.HasError())
        return;
    environment.services.GetLogger().LogError(error.GetMessage());
    frame.SignalError(L"Error Loading UI Description! DTM's User Interfaces won't work!");
    // emplace() had filled the optional before the load failed, and GetLayoutDescription tells by
    // an empty one that there are no layouts.
    m_layouts.reset();
    DropBuilders();
}

std::wstring CUIService::GetLayoutDescription(const CUserInfo&, std::wstring_view progId, EMemoryId memory)
{
    if (!m_layouts) {
        GetEnvironment().services.GetLogger().LogError(
            L"Error in CUIService::GetLayoutDescription - there is no layout builder available");
        return kEmptyLayout;
    }
    // The file's layouts are the same for every memory, but one that does not exist is an error here too.
    GetEnvironment().parameters.GetMemory(memory);
    return m_layouts->GetLayoutDescription(progId);
}
