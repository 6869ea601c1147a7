// Checks that the device at the other end is the one that the DTM was made for. Called on the worker.
#pragma once

class IIdentificationService
{
public:
    virtual ~IIdentificationService() = default;

    virtual bool IsExpectedDeviceTypeConnected() = 0;
};
