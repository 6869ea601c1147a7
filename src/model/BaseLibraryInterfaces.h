// The objects of the DTM that a device model works with. They outlive the model; any thread may use them.
#pragma once

#include "base/system/Paths.h"
#include "dtm/lifecycle/IDtmContext.h"

struct CBaseLibraryInterfaces
{
    explicit CBaseLibraryInterfaces(IDtmContext& dtm)
        : notification(dtm.GetNotification()), uiManager(dtm.GetUIManager()), installationPath(GetInstallationPath()),
          deviceType(dtm.GetDeviceType()), containerServices(dtm.GetContainerServices()),
          functionManager(dtm.GetFunctionManager()), status(dtm.GetStatus()),
          persistenceManager(dtm.GetPersistenceManager())
    {}
    virtual ~CBaseLibraryInterfaces() = default;

    IDTMNotification& notification;
    IUIManager& uiManager;
    const std::wstring installationPath;
    CDeviceType& deviceType;
    IContainerServices& containerServices;
    IFunctionManager& functionManager;
    IDTMStatus& status;
    IPersistenceManager& persistenceManager;
};
