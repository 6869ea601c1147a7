// The events that the DTM sends to the frame. Any thread may call it, with no lock held. A frame that fails or lacks
// an interface is logged or passed over; no error reaches the caller.
#pragma once

#include <cstdint>
#include <string_view>

class IDTMNotification
{
public:
    virtual ~IDTMNotification() = default;

    virtual void SignalError(std::wstring_view message) = 0;
    virtual void SignalProgress(std::wstring_view title, int percent, bool show) = 0;

    virtual void SignalParameterChanged() = 0;
    virtual bool SignalSaveRequest() = 0;

    virtual void SignalFunctionChanged() = 0;
    virtual void SignalFunctionFinished(std::wstring_view invokeId, bool success) = 0;
    virtual void SingalApplicationClosed(std::wstring_view invokeId) = 0;
    // With `check`, only a printable function is sent.
    virtual void SignalPrint(int32_t functionId, bool check) = 0;

    // After a success the data set counts as equal to the device.
    virtual void SignalUploadFinished(std::wstring_view invokeId, bool success) = 0;
    virtual void SignalDownloadFinished(std::wstring_view invokeId, bool success) = 0;

    virtual void SignalOnlineStateChanged(bool online) = 0;
    virtual void SignalScanResponse(std::wstring_view invokeId, std::wstring_view response) = 0;
    virtual void SignalPreparedToRelease() = 0;
    virtual void SignalPreparedToReleaseCommunication() = 0;

    // Starts or ends a transaction; true when the frame agrees.
    virtual bool SignalAuditTrailTransaction(bool start) = 0;
    // Takes the text of a CAuditTrailEvent.
    virtual void SignalAuditTrailEvent(std::wstring_view document) = 0;

    // Answers to the frame's single-device data access: the item list, a write and a read.
    virtual void SignalExplorerView1(std::wstring_view invokeId, std::wstring_view response) = 0;
    virtual void SignalExplorerView2(std::wstring_view invokeId, std::wstring_view response) = 0;
    virtual void SignalExplorerView3(std::wstring_view invokeId, std::wstring_view response) = 0;
};
