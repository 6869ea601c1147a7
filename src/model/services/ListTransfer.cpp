/*
 * Runs a list of parameters through the steps that both directions share. Perform frames the run
 * with progress and audit entries and checks the device; TransferOfflineMemory makes the offline
 * memory current and calls the derived Transfer, which comes back to TransferParameters for the
 * loop. The derived class supplies the handling of one parameter and the offer to save. Errors
 * thrown in the loop end in a guard and become a result.
 */
#include "model/services/ListTransfer.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "dtm/frame/AuditTrailEvent.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/MemorySelection.h"
#include "model/services/IAuditService.h"
#include "model/services/IIdentificationService.h"

#include <thread>

namespace {

constexpr int kComplete = 100;
// A pause between the identity check and the first parameter.
constexpr std::chrono::milliseconds kSettlingTime{20};

} // namespace

template <class Interface>
ETransferResult CListTransfer<Interface>::Perform()
{
    ReportProgress(0);
    // Without a transaction of its own the run writes no audit entries and ends none.
    const bool audited = m_environment.audit.StartTransaction();
    if (audited)
        Audit(m_texts.started);

    // Stays false when the check throws, so a failed check counts as a wrong device and nothing is
    // transferred.
    bool expectedDevice = false;
    GuardLog([&] { expectedDevice = m_environment.identification.IsExpectedDeviceTypeConnected(); });
    ETransferResult result = ETransferResult::Error;
    if (expectedDevice) {
        result = TransferOfflineMemory();
    } else {
        ReportProgress(kComplete);
        m_environment.dtm.GetNotification().SignalError(TranslateText(L"ERROR_CONNECTED_DEVICE"));
    }
    // Cleared after the run and not before it, so a cancel given during the identity check still
    // stops the loop before its first parameter.
    m_cancel = false;

    if (audited) {
        Audit(result == ETransferResult::Success    ? m_texts.finished
              : result == ETransferResult::Canceled ? m_texts.canceled
                                                    : m_texts.failed);
        m_environment.audit.EndTransaction();
    }
    return result;
}

template <class Interface>
ETransferResult CListTransfer<Interface>::TransferOfflineMemory()
{
    std::this_thread::sleep_for(kSettlingTime);
    ETransferResult result = ETransferResult::Error;
    GuardLog([&] {
        const CMemorySelection offline(m_environment.parameters, EMemoryId::Offline);
        result = Transfer();
    });
    ReportProgress(kComplete);
    // A guard of its own: an error while offering to save is logged and leaves the result of the
    // transfer as it is.
    GuardLog([&] {
        if (result == ETransferResult::Success)
            m_environment.dtm.GetStatus().SetDataSetState(FdtDataSetState::AllDataLoaded);
        OfferForSaving(result);
    });
    return result;
}

template <class Interface>
ETransferResult CListTransfer<Interface>::TransferParameters()
{
    PrepareTransfer();
    if (m_list.empty())
        ReportProgress(kComplete / 2);

    bool refused = false;
    for (size_t position = 0; position < m_list.size() && !m_cancel; ++position) {
        const ParameterId id = m_list[position];
        // The error is held back just long enough to log which parameter it belongs to, then
        // thrown on to end the loop.
        if (CBaseException error = GuardKeep([&] { refused |= !TransferParameter(id); }); error.HasError()) {
            ICommonServices& services = m_environment.services;
            const std::wstring name = services.GetLookupService().GetNameForID(id);
            services.GetLogger().LogError(L"Error during upload",
                                          Format(TranslateText(m_texts.parameterErrorKey), name, id.value));
            throw error;
        }
        // Four parameters give 0, 25, 50 and 75. The loop stays below 100, since that value also
        // tells the frame that the run is over.
        ReportProgress(static_cast<int>(static_cast<double>(position) / m_list.size() * kComplete));
    }
    // Cancelling outranks a refusal, and counts even when it arrives during the last parameter.
    if (m_cancel)
        return ETransferResult::Canceled;
    return refused ? ETransferResult::Error : ETransferResult::Success;
}

template <class Interface>
void CListTransfer<Interface>::ReportProgress(int percent)
{
    m_environment.dtm.GetNotification().SignalProgress(TranslateText(m_texts.progressKey), percent,
                                                       percent != kComplete);
}

template <class Interface>
void CListTransfer<Interface>::Audit(std::wstring_view text)
{
    GuardLog([&] {
        CAuditTrailEvent event;
        event.InitFunctionEvent(text);
        m_environment.audit.LogAuditEvent(event.GetXML(), false);
    });
}

// The template bodies are visible only here, and the header declares these instances extern, so a
// further interface needs its line in both places.
template class CListTransfer<IUploadService>;
template class CListTransfer<IDownloadService>;
