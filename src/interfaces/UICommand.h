// What a user interface can ask of the DTM: the second argument of IParameterAccess::ExecuteCommand. The comments name
// the command's data.
#pragma once

#include <cstdint>

enum class EUICommand : int32_t
{
    eNone = 0,
    eCancelConsistencyUpload = 1, // "CancelConsistencyUpload"
    eApplyChanges = 2,
    eSynchronizeOnline = 3,
    eReadParameter = 4,  // the parameter's identifier
    eWriteParameter = 5, // the same
    eCancelParameterReads = 6,
    eCancelParameterWrites = 7,
    ePrintRequest = 8,                    // none for the standard print, or a function's identifier
    eUserDocumentation = 9,               // a UserDocumentation document
    eAuditTrailEvent = 11,                // the event's document
    ePreEditActionDeviceDisconnect = 12,  // a ListOfControls document
    ePostEditActionDeviceDisconnect = 13, // the parameter's identifier

    eSmIdentify = 14,
    eSmFindTag = 15,   // an SmQueryPhysicalDevice, SmQueryVFD or SmQueryFB element
    eFmsStatus = 16,   // the VFD's tag
    eFmsGetOd = 17,    // an FmsGetOdRequest element
    eFmsIdentify = 18, // the VFD's tag
    eReadView = 19,    // the view's name
    eReadBusInformation = 20,

    eEditSessionEvent = 21, // an EditSession element
    eViewRequest = 23,      // a ViewDescription element
    eViewClosed = 24,
    eOpenCompareUI = 25,
    eOpenExportUI = 26,
    eCompareWithFile = 27, // the file's path
    eExport = 28,          // an Export element
    eMonitorOnly = 29,     // a MonitorOnly element, which alone decides between on and off
    eMonitorOnlyOff = 30,  // the same
};
