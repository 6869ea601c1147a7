// The status bar at the bottom of a control. Thread of the control.
#pragma once

#include <string>

// The states a status bar can show and the interface that sets them, one independent call for
// each. The status bar looks up attribute names by the numeric order of EOnlineState and
// EShownDataSetState, so an enumerator inserted there needs its name at the same place in the
// table.
enum class EOnlineState
{
    Online,
    Offline,
    GoingOnline,
    GoingOffline,
    Aborted,
};

enum class EShownDataSetState
{
    Default,
    ValidModified,
    InvalidModified,
    AllDataLoaded,
};

enum class EDataSource
{
    None,
    DataSet,
    DataSetLocked,
    Device,
    DeviceLocked,
};

enum class EDeviceStatus
{
    None,
    Failure,
    FunctionalCheck,
    OffSpecification,
    MaintenanceRequired,
    Ok,
};

class IStatusArea
{
public:
    virtual ~IStatusArea() = default;

    virtual void SetStatusText(const std::wstring& text) = 0;
    virtual void SetOnlineState(EOnlineState state) = 0;
    virtual void SetDataSetState(EShownDataSetState state) = 0;
    virtual void SetDataSource(EDataSource source) = 0;
    virtual void SetDeviceStatus(EDeviceStatus status) = 0;
    virtual void SetCommunicating(bool communicating) = 0;
    virtual void SetModifiedInDevice(bool modified) = 0;
    virtual void SetDirectMode(bool direct) = 0;
    // `percent` matters only while `show` is true; hiding leaves the bar's position alone.
    virtual void ShowProgress(bool show, int percent) = 0;
};
