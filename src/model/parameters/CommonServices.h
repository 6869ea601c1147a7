// The logger and the name lookup, which every part of a device model uses. Any thread.
#pragma once

#include "model/parameters/DeviceModelLogger.h"
#include "model/parameters/LookupService.h"

class ICommonServices
{
public:
    virtual ~ICommonServices() = default;

    virtual IDeviceModelLogger& GetLogger() = 0;
    virtual INameLookup& GetLookupService() = 0;
};

class CCommonServices final : public ICommonServices
{
public:
    IDeviceModelLogger& GetLogger() override { return m_logger; }
    INameLookup& GetLookupService() override { return m_lookup; }

private:
    CDeviceModelLogger m_logger;
    CLookupService m_lookup;
};
