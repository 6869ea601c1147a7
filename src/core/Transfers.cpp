/*
 * Moves parameters between the data set and the device, one transfer at a time. Requests are
 * checked and confirmed on the calling side, then marked as running and queued; the worker carries
 * them out and ends each through FinishUpload or FinishDownload, which clear the mark and tell the
 * user interfaces and, where due, the frame. The mutex guards the two transfer records and the
 * silent flag. Applying changes counts as a download and may queue an upload behind itself.
 */
#include "core/Transfers.h"

#include "core/Messages.h"
#include "device/KWZFFDeviceModel.h"
#include "device/description/Identifiers.h"
#include "device/transfer/KWZCommunicationService.h"
#include "dtm/frame/IFdtInterfaceAccess.h"
#include "model/services/AuditService.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kUploadDelay = 500ms;
constexpr auto kRestartDelay = 3s;
constexpr uint8_t kRestartWithDefaults = 3;

// The user interfaces compare these; they are not translated.
std::wstring_view ResultText(ETransferResult result)
{
    return result == ETransferResult::Success    ? L"Success"
           : result == ETransferResult::Canceled ? L"Canceled"
                                                 : L"Error";
}

} // namespace

CTransfers::CTransfers(IDtmContext& dtm, CKWZFFDeviceModel& model, CCommandWorker& worker, CDeviceIdentity& identity)
    : m_dtm(dtm), m_model(model), m_module(model.GetCommunicationService()), m_worker(worker), m_identity(identity)
{}

bool CTransfers::IsRunning() const
{
    const std::scoped_lock lock(m_mutex);
    return m_upload.running || m_download.running;
}

// Testing and marking happen under one lock, so of two simultaneous callers only one gets true.
// Without an invoke id the transfer is not the frame's, and the record keeps its previous id.
bool CTransfers::Begin(Transfer& transfer, const std::optional<std::wstring>& invokeId)
{
    m_worker.Start();
    const std::scoped_lock lock(m_mutex);
    if (m_upload.running || m_download.running)
        return false;
    transfer = {
        .running = true, .requestedByFrame = invokeId.has_value(), .invokeId = invokeId.value_or(transfer.invokeId)};
    // Runs after the record was set. An upload with an id gives false, an upload without one gives
    // true, and a download gives true because no upload is running.
    m_silentUpload = !m_upload.running || !invokeId;
    // A cancel that came too late for the last transfer is not meant for this one.
    m_module.ResetUploadCancel();
    m_module.ResetDownloadCancel();
    return true;
}

// Returns false so that callers can report and refuse in one expression, also after a failed call
// with ||.
bool CTransfers::Refuse(std::wstring_view messageKey) const
{
    ReportError(m_dtm, messageKey);
    return false;
}

void CTransfers::CancelRequest(std::wstring_view invokeId)
{
    // Cancelling only asks the module to stop. The transfer still counts as running until its
    // Finish method has been reached on the worker.
    const std::scoped_lock lock(m_mutex);
    if (m_upload.Answers(invokeId)) {
        CancelUpload();
        m_dtm.GetUIManager().NotifyAll(ENotification::UploadFinished, TranslateText(L"CANCELLED"));
    } else if (m_download.Answers(invokeId)) {
        CancelDownload();
        m_dtm.GetUIManager().NotifyAll(ENotification::DownloadFinished, TranslateText(L"CANCELLED"));
    }
}

void CTransfers::CancelUpload()
{
    m_module.CancelUpload();
}

void CTransfers::CancelDownload()
{
    m_module.CancelDownload();
}

ETransferResult CTransfers::Perform(bool locked, std::wstring_view notLockedKey,
                                    const std::function<ETransferResult()>& transfer)
{
    // Stays Error when the data set is not locked, the device is not the expected one or the
    // transfer raises, so the callers need no handling of their own.
    ETransferResult result = ETransferResult::Error;
    GuardLog([&] {
        if (!locked)
            ReportError(m_dtm, notLockedKey);
        else if (m_identity.RequireExpectedDevice())
            result = transfer();
    });
    return result;
}

// Upload

bool CTransfers::UploadRequest(const std::wstring& invokeId)
{
    return Guard([&] { return AcceptUpload(invokeId); }, [&] { return Refuse(L"UPLOADING_ERROR"); });
}

bool CTransfers::AcceptUpload(const std::wstring& invokeId)
{
    m_dtm.GetStatus().VerifyCondition(ECondition::OnlineParameter);
    // Comes before the test for running transfers, since an upload already under way serves the
    // frame's request without a question to the user.
    if (TakeOverRunningUpload(invokeId))
        return true;
    if (IsRunning())
        return Refuse(L"UPLOAD_CANCEL_TIP");
    if (!UserConfirms(m_dtm, L"UPLOADING_WARNING_TITLE", L"UPLOADING_WARNING_TEXT"))
        return Refuse(L"UPLOADING_ERROR_CANCELLED");
    // Begin tests again for a running transfer, because one may have started while the dialog was
    // open. CanUpload goes first, so that a refusal by the module leaves nothing marked as
    // running.
    if (!m_module.CanUpload() || !Begin(m_upload, invokeId))
        return Refuse(L"UPLOADING_ERROR");

    m_dtm.GetUIManager().NotifyAll(ENotification::UploadStarted);
    return m_worker.QueueRequest(MakeUploadRequest(kUploadDelay)) || Refuse(L"UPLOADING_ERROR");
}

bool CTransfers::TakeOverRunningUpload(const std::wstring& invokeId)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_upload.running || m_download.running)
        return false;
    // The running upload now carries the frame's id and is no longer silent, so FinishUpload will
    // copy the values to the offline side and signal this id.
    m_upload = {.running = true, .requestedByFrame = true, .invokeId = invokeId};
    m_silentUpload = false;
    return true;
}

void CTransfers::StartSilentUpload()
{
    if (!Begin(m_upload, std::nullopt))
        return ReportError(m_dtm, L"UPLOAD_CANCEL_TIP");
    m_dtm.GetUIManager().NotifyAll(ENotification::UploadStarted);
    m_worker.QueueRequestFirst(MakeUploadRequest(kUploadDelay));
}

CommandRequest CTransfers::MakeUploadRequest(CCommandWorker::Duration delay)
{
    // Either way out leads to FinishUpload: after the upload, after an interrupted wait, or
    // through ended when the action was not carried out. Otherwise the transfer would count as
    // running for good and block all others.
    return {
        .action = [=, this] { m_worker.Wait(delay) ? UploadAllParameters() : FinishUpload(ETransferResult::Canceled); },
        .ended =
            [this](bool carriedOut) {
                if (!carriedOut)
                    FinishUpload(ETransferResult::Canceled);
            }};
}

void CTransfers::UploadAllParameters()
{
    // While this is held, COM reuses the frame's proxies; making them anew costs as much as ten reads for each signal.
    const auto frame = m_dtm.GetInterfaceAccess().GetContainer();
    CDataSetLock lock(m_dtm.GetPersistenceManager());
    // The lock is passed on so that it can be released between the notification of the user
    // interfaces and the signal to the frame.
    FinishUpload(Perform(static_cast<bool>(lock), L"LOCKING_DATASET_FAILED_UPLOAD_PARAMETERS_NOT_PERFORMED",
                         [&] { return m_module.PerformUploadFromDevice(m_silentUpload); }),
                 &lock);
}

// The upload counts as over before anyone hears of it, so that whoever waits for that can start the next transfer.
void CTransfers::FinishUpload(ETransferResult result, CDataSetLock* lock)
{
    // Held during the copying too, so that the frame cannot take the upload over between the
    // reading of the silent flag and the end of the upload.
    std::unique_lock state(m_mutex);
    const bool silent = m_silentUpload;
    const std::wstring invokeId = m_upload.invokeId;
    // The frame may have taken the upload over just after the device layer decided to leave the data set alone.
    if (result == ETransferResult::Success && !silent && !GuardLog([&] { m_module.SyncOfflineVMFromOnlineVM(); }))
        result = ETransferResult::Error;
    m_upload.running = false;
    // Has to come before the notifications: a listener that starts the next transfer needs this
    // mutex in Begin. The id and the silent flag were copied, as that transfer may overwrite them.
    state.unlock();

    if (result == ETransferResult::Error)
        ReportError(m_dtm, L"UPLOAD_SERVICE_ERROR_DURING_UPLOAD");
    m_dtm.GetUIManager().NotifyAll(ENotification::UploadFinished, ResultText(result));
    if (lock)
        lock->Release();
    // The frame hears of success and error, but not of a cancelled or silent upload.
    if (result != ETransferResult::Canceled && !silent)
        m_dtm.GetNotification().SignalUploadFinished(invokeId, result == ETransferResult::Success);
}

// Download

bool CTransfers::DownloadRequest(const std::wstring& invokeId)
{
    return Guard([&] { return AcceptDownload(invokeId); }, [&] { return Refuse(L"DOWNLOADING_ERROR"); });
}

bool CTransfers::AcceptDownload(const std::wstring& invokeId)
{
    m_dtm.GetStatus().VerifyCondition(ECondition::OnlineParameter);
    // Unlike an upload, a download that meets a running transfer is accepted and then reported as
    // failed under its id, so the caller gets true.
    if (IsRunning()) {
        ReportError(m_dtm, L"DOWNLOADING_ERROR");
        m_dtm.GetNotification().SignalDownloadFinished(invokeId, false);
        return true;
    }
    if (!UserConfirms(m_dtm, L"DOWNLOADING_WARNING_TITLE", L"DOWNLOADING_WARNING_TEXT"))
        return Refuse(L"DOWNLOADING_ERROR_CANCELLED");
    if (!m_module.CanDownload() || !Begin(m_download, invokeId))
        return Refuse(L"DOWNLOADING_ERROR");

    m_dtm.GetUIManager().NotifyAll(ENotification::DownloadStarted);
    return QueueDownload([this] { DownloadParameters(); }) || Refuse(L"DOWNLOADING_ERROR");
}

bool CTransfers::QueueDownload(std::function<void()> action)
{
    return m_worker.QueueRequest({.action = std::move(action), .ended = [this](bool carriedOut) {
                                      if (!carriedOut)
                                          FinishDownload(ETransferResult::Canceled);
                                  }});
}

void CTransfers::DownloadParameters()
{
    OutputDebugStringW(L"!!!Start CDTMCoreImpl::DownloadParameters()");
    // Held until the end of the method, so the data set is still locked while FinishDownload sends
    // its notifications.
    const CDataSetLock lock(m_dtm.GetPersistenceManager());
    FinishDownload(Perform(static_cast<bool>(lock), L"LOCKING_DATASET_FAILED_DOWNLOAD_PARAMETERS_NOT_PERFORMED",
                           [&] { return m_module.PerformDownloadToDevice(); }));
    OutputDebugStringW(L"!!!CDTMCoreImpl::DownloadParameters() m_bIsDownloadingInProgress = false;");
}

void CTransfers::FinishDownload(ETransferResult result)
{
    std::unique_lock state(m_mutex);
    m_download.running = false;
    // Copied after the mark is cleared, for use without the mutex; a new transfer may change the
    // record meanwhile.
    const Transfer download = m_download;
    state.unlock();

    m_dtm.GetUIManager().NotifyAll(ENotification::DownloadFinished, ResultText(result));
    if (result != ETransferResult::Canceled && download.requestedByFrame)
        m_dtm.GetNotification().SignalDownloadFinished(download.invokeId, result == ETransferResult::Success);
}

// Apply

bool CTransfers::RequestApplyChanges()
{
    if (Begin(m_download, std::nullopt)) {
        OutputDebugStringW(L"!!! eCmd == eApplyChanges, m_bIsDownloadingInProgress = true");
        // The changes are applied on the worker, within the transfer that Begin has just marked.
        return QueueDownload([this] { ApplyChanges(); });
    }

    const std::wstring refusal = TranslateText(L"DOWNLOAD_CANCEL_TIP");
    m_dtm.GetNotification().SignalError(refusal);
    // The user interfaces get the refusal as the end of a download, though none was started for
    // them. The result is true here as well.
    m_dtm.GetUIManager().NotifyAll(ENotification::DownloadFinished, refusal);
    return true;
}

void CTransfers::ApplyChanges()
{
    OutputDebugStringW(L"!!! Start ApplyChanges( ViewType eViewType )m_bIsAutomaticDownloading = true;");
    // Read once, so that a connection lost halfway cannot mix the online and offline branches.
    const bool online = m_dtm.GetStatus().IsCommunicationSet();
    const bool applied = GuardLog([&] {
        // The edits are applied before the frame is asked to save, as it is given applied values only.
        if (m_model.GetParameters().GetMemory(EMemoryId::Offline).GetBufferAdministration().CommitEdit()) {
            m_dtm.GetStatus().SetDataSetState(FdtDataSetState::ValidModified);
            m_dtm.GetPersistenceManager().SetDirty();
            m_dtm.GetPersistenceManager().RequestSaveIfDirty();
        }
        if (online) {
            PrepareRestartReupload();
        } else {
            m_module.SyncOnlineVMFromOfflineVM();
            OutputDebugStringW(L"!!! Start ApplyChanges bOnlineState is false. m_bIsAutomaticDownloading = false;");
            m_module.SetOfflineChangesApplied();
        }
    });

    // DownloadParameters ends the transfer itself. Offline, or after a failure, nothing is sent
    // and it has to be ended here.
    if (applied && online) {
        m_dtm.GetUIManager().NotifyAll(ENotification::DownloadStarted);
        DownloadParameters();
    } else {
        FinishDownload(applied ? ETransferResult::Success : ETransferResult::Error);
    }

    // Done whatever the outcome of the transfer, but only if a transaction can be started.
    if (IAuditService& audit = *m_model.GetAuditService(); audit.StartTransaction()) {
        audit.CommitCachedEvents();
        audit.EndTransaction();
    }
}

// A restart with defaults undoes every setting, so it is sent alone, and everything is read again after it.
void CTransfers::PrepareRestartReupload()
{
    const auto restartIn = [&](EMemoryId memory) -> CValueWrapper& {
        return m_model.GetParameters().GetMemory(memory).GetPrimitiveParameter(Resource::kRestart).GetValueWrapper();
    };
    // Goes on only when the restart with defaults is newly chosen: offline 3 and online 0
    // continue, while 3 and 3, or offline 0, return.
    if (restartIn(EMemoryId::Offline).GetUInt8() != kRestartWithDefaults ||
        restartIn(EMemoryId::Online).GetUInt8() == kRestartWithDefaults)
        return;

    // Replaces all offline edits with the device's values, the restart among them, which is why it
    // is set again right after.
    m_module.SyncOfflineVMFromOnlineVM();
    restartIn(EMemoryId::Offline).SetUInt8(kRestartWithDefaults);
    m_module.SetOfflineChangesApplied();
    {
        // The record is set by hand because Begin would refuse: the download that applies the
        // changes is still running. Not being silent, the upload will update the offline values.
        const std::scoped_lock lock(m_mutex);
        m_upload.running = true;
        m_upload.requestedByFrame = false;
        m_silentUpload = false;
    }
    // Waits its turn behind the download now on the worker, then a further 3 s + 500 ms = 3.5 s
    // before it reads.
    m_worker.QueueRequest(MakeUploadRequest(kRestartDelay + kUploadDelay));
}
