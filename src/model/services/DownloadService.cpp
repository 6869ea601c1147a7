/*
 * Supplies the download's own steps to the shared list transfer: writing one parameter to the
 * device, requesting a save and settling unapplied edits beforehand.
 */
#include "model/services/DownloadService.h"

#include "base/language/LanguageSupport.h"
#include "dtm/frame/UserDialog.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/commands/ICommunication.h"
#include "model/parameters/Parameters.h"

namespace {

constexpr TransferTexts kTexts = {
    .progressKey = L"DOWNLOAD_SERVICE_PROGRESS",
    .parameterErrorKey = L"DOWNLOAD_SERVICE_ERROR_WRITING_PARAM",
    .started = L"Download started.",
    .finished = L"Download finished.",
    .canceled = L"Download aborted.",
    .failed = L"Download finished with error.",
};

} // namespace

CDownloadService::CDownloadService(const CUpDownLoadEnvironment& environment) : CListTransfer(environment, kTexts) {}

bool CDownloadService::TransferParameter(ParameterId id)
{
    return GetEnvironment().communication.WriteParameter(id, true);
}

// The result is ignored, so the save request is the same whether the transfer succeeded, was
// canceled or failed.
void CDownloadService::OfferForSaving(ETransferResult)
{
    GetEnvironment().dtm.GetPersistenceManager().RequestSaveIfDirty();
}

bool CDownloadService::ConfirmUnappliedData()
{
    IVirtualMemory& offline = GetEnvironment().parameters.GetMemory(EMemoryId::Offline);
    if (!offline.GetBufferAdministration().IsModified())
        return true;

    // Cancel means the edits, not the download.
    const FdtButtonResult answer = CUserDialog(GetEnvironment().dtm.GetContainerServices())
                                       .ShowDialog(FdtMessageType::Question, TranslateText(kTexts.progressKey),
                                                   TranslateText(L"DOWNLOAD_SERVICE_UNAPPLIED_DATA"),
                                                   FdtButtonSet::OkCancel, FdtDefaultButton::Cancel);
    // OK returns false and keeps the edits. Cancel, also the default button, drops them and
    // returns true.
    if (answer != FdtButtonResult::Cancel)
        return false;
    // The edits go first, so that the attached actions run on restored values: with 5 in the live
    // buffer and 7 in the copy, the copy holds 5 again when they start.
    offline.GetBufferAdministration().DiscardEdit();
    offline.RunAllAttachedActions();
    return true;
}
