// Owns the services that make up a DTM, and starts and ends them together, on the frame's thread. They stay in place
// after Terminate, cut off from the frame, so that a thread that is still finishing finds them.
#pragma once

#include "dtm/documents/DeviceType.h"
#include "dtm/frame/ContainerServices.h"
#include "dtm/frame/FrameInterfaces.h"
#include "dtm/frame/FrameNotification.h"
#include "dtm/frame/OnlineStateObserver.h"
#include "dtm/lifecycle/ChannelAdministration.h"
#include "dtm/lifecycle/DTMStatus.h"
#include "dtm/lifecycle/FunctionManager.h"
#include "dtm/lifecycle/PersistenceManager.h"
#include "dtm/lifecycle/UIManager.h"

class CDTMBaseImpl final : public IDtmContext
{
public:
    CDTMBaseImpl(IDTMBaseCallback& device, CMessageDecoupler& decoupler);

    void Initialize();
    // Lets go of everything of the frame's. The last DTM of the process also drops the schemas and language texts.
    void Terminate();
    // From the end of Initialize until Terminate.
    bool IsActive() const { return m_active; }

    // Also makes the frame's schemas known to the XML loader.
    void SetContainer(IFdtContainer* container);
    const std::wstring& GetSchemaPath() const { return m_schemaPath; }
    void SetUserInfo(std::wstring_view document) { m_user.LoadFromXML(document); }

    CDTMStatus& GetStatus() override { return m_status; }
    CFrameNotification& GetNotification() override { return m_notification; }
    IContainerServices& GetContainerServices() override { return m_containerServices; }
    CFrameInterfaces& GetInterfaceAccess() override { return m_frame; }
    IChannelAdministration& GetChannelAdministration() override { return m_channels; }
    CUIManager& GetUIManager() override { return m_controls; }
    CFunctionManagerImpl& GetFunctionManager() override { return m_functions; }
    CPersistenceManager& GetPersistenceManager() override { return m_dataSet; }
    const CUserInfo& GetUserInfo() override { return m_user; }
    CDeviceType& GetDeviceType() override { return m_deviceType; }

private:
    bool m_active = false;
    std::wstring m_schemaPath;
    CUserInfo m_user;
    CDeviceType m_deviceType;
    CFrameInterfaces m_frame;
    CDTMStatus m_status;
    CFrameNotification m_notification{*this};
    CContainerServices m_containerServices;
    COnlineStateObserver m_onlineStateObserver{*this};
    CChannelAdministration m_channels{*this};
    CPersistenceManager m_dataSet;
    CUIManager m_controls{*this};
    CFunctionManagerImpl m_functions;
};
