// The UI service whose layouts come from a file. Any thread may call it.
#pragma once

#include "model/views/LayoutBuilder.h"
#include "model/views/UIServiceBase.h"

class IDTMNotification;

class CUIService : public CUIServiceBase
{
public:
    // A file that cannot be loaded is reported to the frame; the service then answers empty documents only.
    CUIService(const UIServiceEnvironment& environment, IDTMNotification& frame, const std::wstring& layoutPath);

    std::wstring GetLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory) override;
    std::wstring GetMenuLayoutDescription(const CUserInfo&, std::wstring_view, EMemoryId, uint32_t) override
    {
        return kEmptyLayout;
    }

private:
    std::optional<CLayoutBuilder> m_layouts;
};
