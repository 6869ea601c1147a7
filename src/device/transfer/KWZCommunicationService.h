// Decides what is read from and written to the module: for a page of the diagnosis user interface, for one of its
// buttons, and for an upload or a download. What talks to the device runs on the worker; the rest is marked.
#pragma once

#include "device/transfer/DevicePresence.h"
#include "device/transfer/ModuleAccess.h"
#include "model/services/ITransferService.h"

class CKWZCommunicationService
{
public:
    static constexpr int32_t kViewRequestCommand = 23;
    static constexpr int32_t kEndEditSessionCommand = 24;

    explicit CKWZCommunicationService(CKWZFFDeviceModel& model) : m_module(model) {}

    // For start-up. What a data set holds as online limits may never have been in the device.
    void Initialize() { m_module.DistrustLimits(); }

    // Neither transfer raises anything. One in which the device refuses a request goes on, and ends in Error.
    // While `quiet` is set the frame sees no progress, and the data set does not take over the values.
    ETransferResult PerformUploadFromDevice(const std::atomic<bool>& quiet);
    // Applies the data set's edits and writes the settings that differ from the online values.
    ETransferResult PerformDownloadToDevice();

    // Any thread. A cancel holds until the end of the next transfer of its kind, or until it is reset.
    bool CanUpload() const { return true; }
    void CancelUpload() { m_cancelUpload = true; }
    void ResetUploadCancel() { m_cancelUpload = false; }
    // Tells the user, and answers false, while the data set has edits that are not applied.
    bool CanDownload() const;
    void CancelDownload() { m_cancelDownload = true; }
    void ResetDownloadCancel() { m_cancelDownload = false; }

    // False for any but the two commands above. A view request, a ViewDescription document, is answered with
    // ViewRefreshStarted and then either ViewRefreshFinished or ViewRefreshFailed; nothing is raised.
    bool ExecuteManageEditSessionCmd(int32_t command, std::wstring_view request);

    // The buttons of the pages. They raise nothing and answer whether the device took the command.
    // Resets the retransmission counter of a segment or of a device.
    bool Reset(ParameterId counter);
    // Writes the trigger bit to the parameter.
    bool ExecuteFakeMethod(ParameterId id);

    // These raise what the communication raises, and answer false when the device refused a read.
    bool ReadParameter(ParameterId id) { return m_module.Read(id); }
    // After an alarm optimisation: the block's limits, as the device has them now, become edits of the data set.
    bool ReadAlarmLimits(unsigned uiBlock);

    // Any thread. Both leave the two memories with the same values and no edit that is not applied.
    void SyncOnlineVMFromOfflineVM() { m_module.CopyAllToOnline(); }
    void SyncOfflineVMFromOnlineVM() { m_module.CopyAllToOffline(); }
    // The next upload reads limits and identification too, as the first one does and one after a failed transfer.
    void SetOfflineChangesApplied() { m_needsFullUpload = true; }
    // Any thread. The next view request looks at every device position.
    void SetHistorianDeleted(bool deleted) { m_historianDeleted = deleted; }

    // Any thread. The tag is empty until it has been read; the state has the bits of DeviceState.
    std::wstring GetModuleTag() const { return m_module.GetModuleTag(); }
    uint32_t GetDeviceState(unsigned segment, unsigned device) const { return m_presence.GetState(segment, device); }

private:
    void AnswerViewRequest(std::wstring_view request);
    void UpdateAlerts();

    CModuleAccess m_module;
    CDevicePresence m_presence;
    std::atomic<bool> m_cancelUpload = false;
    std::atomic<bool> m_cancelDownload = false;
    std::atomic<bool> m_needsFullUpload = true;
    std::atomic<bool> m_historianDeleted = false;
};
