// Decides when uploads and downloads run, under which lock, and who hears of them; the device layer carries them out.
// Requests come on the frame's thread, the work runs on the worker. Only one transfer is under way at a time, but for
// the upload that waits behind the download of a restart.
#pragma once

#include "core/CommandWorker.h"
#include "core/DeviceIdentity.h"
#include "model/services/ITransferService.h"

#include <string>

class CDataSetLock;
class CKWZCommunicationService;

class CTransfers
{
public:
    CTransfers(IDtmContext& dtm, CKWZFFDeviceModel& model, CCommandWorker& worker, CDeviceIdentity& identity);

    // The frame's requests. They ask the user, raise nothing, and return whether the request was accepted.
    bool UploadRequest(const std::wstring& invokeId);
    bool DownloadRequest(const std::wstring& invokeId);
    void CancelRequest(std::wstring_view invokeId);

    // Fills the online memory for the user interfaces; the frame hears nothing of it and the data set stays as it is.
    void StartSilentUpload();
    // A user interface's Apply: the edits go into the data set and, with communication, into the device. False when
    // the worker refuses it.
    bool RequestApplyChanges();

    // Any thread.
    bool IsRunning() const;
    void CancelUpload();
    void CancelDownload();

private:
    struct Transfer
    {
        bool running = false; // or queued
        bool requestedByFrame = false;
        std::wstring invokeId; // of the frame's last request

        bool Answers(std::wstring_view id) const { return running && requestedByFrame && invokeId == id; }
    };

    // What the frame asked for has its invoke identifier. False when a transfer is under way.
    bool Begin(Transfer& transfer, const std::optional<std::wstring>& invokeId);
    bool TakeOverRunningUpload(const std::wstring& invokeId);
    bool AcceptUpload(const std::wstring& invokeId);
    bool AcceptDownload(const std::wstring& invokeId);
    bool Refuse(std::wstring_view messageKey) const;

    CommandRequest MakeUploadRequest(CCommandWorker::Duration delay);
    void UploadAllParameters();
    void FinishUpload(ETransferResult result, CDataSetLock* lock = nullptr);
    bool QueueDownload(std::function<void()> action);
    void DownloadParameters();
    void FinishDownload(ETransferResult result);
    ETransferResult Perform(bool locked, std::wstring_view notLockedKey,
                            const std::function<ETransferResult()>& transfer);

    void ApplyChanges();
    void PrepareRestartReupload();

    IDtmContext& m_dtm;
    CKWZFFDeviceModel& m_model;
    CKWZCommunicationService& m_module;
    CCommandWorker& m_worker;
    CDeviceIdentity& m_identity;

    mutable std::mutex m_mutex;
    Transfer m_upload;
    Transfer m_download;
    // The running upload reads it, because the frame may take that upload over.
    std::atomic<bool> m_silentUpload = true;
};
