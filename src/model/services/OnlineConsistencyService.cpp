/*
 * Reads a selected set of parameters in one run and records whether the online memory is
 * consistent afterwards. CreateConsistentOnlineDataSet brackets the run with notifications, while
 * ReadParameters picks the set, drops reads that others cover, and commits at the end. Cancel only
 * sets a flag, which the loop looks at between reads.
 */
#include "model/services/OnlineConsistencyService.h"

#include "base/errors/Guard.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/commands/ICommunication.h"
#include "model/parameters/IVirtualMemory.h"

namespace {

constexpr int kComplete = 100;

} // namespace

bool COnlineConsistencyService::CreateConsistentOnlineDataSet()
{
    IDTMNotification& frame = m_dtm.GetNotification();
    IUIManager& controls = m_dtm.GetUIManager();

    // A cancel that came too late for the last run is not meant for this one.
    m_cancel = false;
    frame.SignalProgress({}, 0, true);
    controls.NotifyAll(ENotification::ConsistencyStarted);
    controls.NotifyAll(ENotification::ConsistencyProgress, L"0");

    // The communication service has already reported a read that failed.
    const EOutcome outcome = Guard([&] { return ReadParameters(); }, [] { return EOutcome::Error; });
    const bool success = outcome == EOutcome::Success;
    m_consistent = success;
    // The optimizer's marks were set for the whole list before the first read, so after an
    // incomplete run they cover reads that may not have taken place.
    if (ICommunicationOptimizer* optimizer = m_communication.GetCommunicationOptimizer(); optimizer && !success)
        optimizer->Reset();

    controls.NotifyAll(ENotification::ConsistencyProgress, std::to_wstring(kComplete));
    frame.SignalProgress({}, kComplete, true);
    controls.NotifyAll(ENotification::ConsistencyFinished, success                         ? L"success"
                                                           : outcome == EOutcome::Canceled ? L"canceled"
                                                                                           : L"error");
    // Sent last, so the frame sees the run as busy until the user interfaces know the result.
    frame.SignalProgress({}, kComplete, false);
    return success;
}

COnlineConsistencyService::EOutcome COnlineConsistencyService::ReadParameters()
{
    // The mode is looked at once; changing it during a run affects the next one.
    const std::vector<ParameterId> selected = m_selection == EConsistencySelection::WithActions
                                                  ? m_memory.GetParameterIdsWithActions()
                                                  : m_memory.GetReadableParameterIds();
    bool refused = false;
    double count = 0;
    for (const ParameterId id : WithoutCoveredReads(selected)) {
        if (m_cancel)
            return EOutcome::Canceled;
        // A refused read does not stop the others, but it keeps the whole set from being
        // committed.
        refused |= !m_communication.ReadParameter(id);
        // The share is of the selection, not of the reads left: with 8 selected and 2 reads it
        // shows 12 and 25, and the caller then reports 100. An empty selection never gets to the
        // division.
        ReportProgress(static_cast<int>(++count / selected.size() * kComplete));
    }
    if (refused)
        return EOutcome::Error;
    m_memory.RunAllAttachedActions();
    m_memory.GetBufferAdministration().CommitEdit();
    return EOutcome::Success;
}

// One parameter for each read command.
std::vector<ParameterId> COnlineConsistencyService::WithoutCoveredReads(const std::vector<ParameterId>& ids)
{
    ICommunicationOptimizer* optimizer = m_communication.GetCommunicationOptimizer();
    if (!optimizer)
        return ids;
    std::vector<ParameterId> reads;
    for (const ParameterId id : ids) {
        // Asking and marking must alternate: once the first parameter of a command is marked, the
        // next one of the same command no longer needs a read.
        if (optimizer->NeedsRead(id)) {
            optimizer->Mark(id);
            reads.push_back(id);
        }
    }
    return reads;
}

void COnlineConsistencyService::ReportProgress(int percent)
{
    m_dtm.GetNotification().SignalProgress({}, percent, true);
    m_dtm.GetUIManager().NotifyAll(ENotification::ConsistencyProgress, std::to_wstring(percent));
}

void COnlineConsistencyService::Cancel()
{
    m_cancel = true;
    Invalidate();
}
