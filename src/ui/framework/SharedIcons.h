// The state icons of the icon library. They are loaded while at least one object of this class lives; every control
// window holds one. Any thread.
#pragma once

#include "platform/Windows.h"

// The resource identifiers in GalvetResources.dll.
enum class EIcon
{
    None = 0,
    Aborted = 1,
    Disconnected = 2,
    GoingOffline = 3,
    GoingOnline = 4,
    Connected = 5,
    DataSet = 6,
    DataSetLocked = 7,
    Device = 8,
    DeviceLocked = 9,
    MaintenanceRequired = 11,
    Failure = 12,
    FunctionalCheck = 13,
    DirectMode = 15,
    Communicating = 16,
    NotAvailable = 29,
    Invalid = 30,
    Modified = 31,
    Normal = 34,
    OffSpecification = 35,
    Ok = 36,
    ModifiedInDevice = 37,
};

class CSharedIcons
{
public:
    CSharedIcons();
    CSharedIcons(const CSharedIcons&) = delete;
    CSharedIcons& operator=(const CSharedIcons&) = delete;
    ~CSharedIcons();

    // Borrowed. Null when the library is missing or lacks the icon.
    static HICON GetIcon(EIcon icon);
};
