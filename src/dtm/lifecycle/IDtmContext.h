// Everything that the DTM offers to the documents, channels and device model inside it. What the accessors return
// lives as long as the DTM object. Hold the narrowest of them that will do.
#pragma once

#include "dtm/frame/IContainerServices.h"
#include "dtm/frame/IDTMNotification.h"
#include "dtm/frame/IFdtInterfaceAccess.h"
#include "dtm/lifecycle/IChannelAdministration.h"
#include "dtm/lifecycle/IDTMStatus.h"
#include "dtm/lifecycle/IFunctionManager.h"
#include "dtm/lifecycle/IPersistenceManager.h"
#include "dtm/lifecycle/IUIManager.h"
#include "dtm/lifecycle/UserInfo.h"

#include <memory>

class CDeviceType;

class IDtmContext
{
public:
    IDtmContext() = default;
    IDtmContext(const IDtmContext&) = delete;
    IDtmContext& operator=(const IDtmContext&) = delete;
    virtual ~IDtmContext() = default;

    virtual IDTMStatus& GetStatus() = 0;
    virtual IDTMNotification& GetNotification() = 0;
    virtual IContainerServices& GetContainerServices() = 0;
    virtual IFdtInterfaceAccess& GetInterfaceAccess() = 0;
    virtual IChannelAdministration& GetChannelAdministration() = 0;
    virtual IUIManager& GetUIManager() = 0;
    virtual IFunctionManager& GetFunctionManager() = 0;
    virtual IPersistenceManager& GetPersistenceManager() = 0;
    virtual const CUserInfo& GetUserInfo() = 0;
    virtual CDeviceType& GetDeviceType() = 0;

    // For objects that the frame may keep longer than the DTM, such as its channels. It tells whether the DTM still
    // exists but does not keep it alive, so use it on the frame's thread only.
    std::weak_ptr<IDtmContext> GetWeakReference() const { return m_self; }

private:
    const std::shared_ptr<IDtmContext> m_self{this, [](IDtmContext*) {}};
};
