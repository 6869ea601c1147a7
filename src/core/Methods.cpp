/*
 * Runs device methods on the worker and afterwards reads again the module data that certain
 * methods are known to change. Answers and cancellation bypass the queue, since the worker is
 * occupied by the very method they are meant for.
 */
#include "core/Methods.h"

#include "base/text/Conversions.h"
#include "device/KWZFFDeviceModel.h"
#include "device/description/Identifiers.h"
#include "device/transfer/KWZCommunicationService.h"
#include "model/methods/IOperations.h"

bool CMethods::ExecuteMethod(const std::wstring& progId, const std::wstring& name)
{
    // The names are captured by value, as the request outlives this call. True means queued, not
    // that the method succeeded.
    return m_worker.QueueRequest({[=, this] {
        m_model.GetOperations()->ExecuteMethodByName(name, progId);
        // Not while the worker is being closed: the method was cancelled, and the channel is about to go.
        if (!m_worker.IsClosed())
            ReadWhatMethodChanged(name);
    }});
}

void CMethods::ReadWhatMethodChanged(std::wstring_view name)
{
    // The rest of the name is the segment number: "m_segm_alarms_optimization_12" reads the limits
    // of block 12.
    constexpr std::wstring_view kSegmentOptimization = L"m_segm_alarms_optimization_";
    CKWZCommunicationService& module = m_model.GetCommunicationService();
    if (name == L"m_delete_historian")
        module.SetHistorianDeleted(true);
    else if (name == L"m_sys_alarm_optimization")
        module.ReadAlarmLimits(UiBlock::kSystem);
    else if (name.starts_with(kSegmentOptimization))
        module.ReadAlarmLimits(CConversions::to_uint32(name.substr(kSegmentOptimization.size())));
}

void CMethods::SetResponse(std::wstring_view response)
{
    m_model.GetOperations()->SetResponse(response);
}

void CMethods::CancelRunningMethod()
{
    if (IOperations* methods = m_model.GetOperations(); methods && methods->IsMethodRunning())
        methods->CancelMethod();
}

bool CMethods::AwaitWorkerEnd(CCommandWorker::Duration timeout)
{
    // Cancels anew in each round, as another method may have started since. The empty duration
    // makes AwaitEnd a mere test; PumpUntil does the waiting.
    const auto cancelAndTest = [&] {
        CancelRunningMethod();
        return m_worker.AwaitEnd({});
    };
    return PumpUntil(cancelAndTest, timeout, EPump::AllButInput);
}
