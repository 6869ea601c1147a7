// What the DTM pushes to its user interfaces: the first argument of IUpdateUI::UpdateUI.
#pragma once

#include <cstdint>

enum class ENotification : int32_t
{
    DtmInfo = 1,               // a DTMInfo element with the attribute that changed
    ExplorerView = 3,          // to the frame's explorer view only
    ParameterChanged = 100,    // a parameter has a new value
    PropertyChanged = 110,     // a parameter has a new label, range, unit...
    ParameterActionsRan = 130, // a parameter was set and its attached actions ran

    ConsistencyProgress = 140, // percent
    ConsistencyStarted = 141,
    ConsistencyFinished = 142, // "success", "canceled" or "error"

    IdentityCheckStarted = 150,
    IdentityCheckPassed = 151,
    IdentityCheckFailed = 6011,

    DownloadStarted = 500,
    UploadStarted = 501,
    DownloadFinished = 502, // "Success", "Error" or "Canceled"
    UploadFinished = 503,   // the same
    UploadProgress = 6014,  // a progress element

    FFError = 601, // an FFError document; 602 to 605 carry the channel's response as it came
    FmsStatusResponse = 602,
    FmsIdentifyResponse = 603,
    FmsGetOdResponse = 604,
    SmIdentifyResponse = 604,
    SmFindTagResponse = 605,
    BusInformationProgress = 700, // percent

    ViewModeChanged = 1000,
    EditActionStarted = 1600, // a MethodPage document
    EditActionFinished = 1601,
    ObservedParametersChanged = 1700,

    MethodPage = 5000, // a MethodPage document
    MethodFinished = 5001,

    ViewRefreshStarted = 6001,  // the request
    ViewRefreshFinished = 6004, // a ViewDescription element
    ViewRefreshFailed = 6013,   // a ViewDescription element with the error message

    CompareStarted = 6007,
    CompareFinished = 6008, // a CompareResult document
    ExportStarted = 6009,
    ExportFinished = 6010, // an ExportResult document
};
