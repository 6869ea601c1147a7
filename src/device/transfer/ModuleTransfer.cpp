/*
 * Wraps the requests of a transfer and turns their outcome into one result, with progress for the
 * frame and entries for the audit trail. Run catches what the requests throw and also counts
 * refusals noted through Require. AuditStarted has to come before AuditFinished, which writes
 * nothing unless a transaction was started.
 */
#include "device/transfer/ModuleTransfer.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "device/KWZFFDeviceModel.h"
#include "dtm/frame/AuditTrailEvent.h"
#include "model/services/AuditService.h"

#include <thread>

namespace {

constexpr std::chrono::milliseconds kPauseBeforeRequests{20};

} // namespace

ETransferResult CModuleTransfer::Run(const std::function<void()>& requests)
{
    IDtmContext& dtm = m_module.GetModel().GetDTMBase();
    std::this_thread::sleep_for(kPauseBeforeRequests);

    // A cancel during the pause skips the requests altogether. The refusal flag is tested after
    // them because they are what sets it.
    const bool failed = !IsCanceled() && (!GuardLog(requests) || m_refused);
    if (failed)
        dtm.GetNotification().SignalError(TranslateText(m_texts.parameterErrorKey));
    // A cancel outranks an error: if both occur, the error is still signalled, but the result is
    // Canceled.
    if (IsCanceled())
        return ETransferResult::Canceled;
    if (failed || !GuardLog([&] { dtm.GetStatus().SetDataSetState(FdtDataSetState::AllDataLoaded); }))
        return ETransferResult::Error;
    return ETransferResult::Success;
}

void CModuleTransfer::ReportProgress(int percent) const
{
    m_module.GetModel().GetDTMBase().GetNotification().SignalProgress(TranslateText(m_texts.progressKey), percent,
                                                                      percent != kDone);
}

void CModuleTransfer::AuditStarted()
{
    m_audited = m_module.GetModel().GetAuditService()->StartTransaction();
    if (m_audited)
        Audit(m_texts.started);
}

void CModuleTransfer::AuditFinished(ETransferResult result) const
{
    if (!m_audited)
        return;
    Audit(result == ETransferResult::Success    ? m_texts.finished
          : result == ETransferResult::Canceled ? m_texts.canceled
                                                : m_texts.failed);
    m_module.GetModel().GetAuditService()->EndTransaction();
}

void CModuleTransfer::Audit(std::wstring_view text) const
{
    // A failure to log is caught here, so it cannot change the result of the transfer.
    GuardLog([&] {
        CAuditTrailEvent event;
        event.InitFunctionEvent(text);
        m_module.GetModel().GetAuditService()->LogAuditEvent(event.GetXML(), false);
    });
}
