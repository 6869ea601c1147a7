// Runs the methods of the device description for a user interface. Any thread may call it.
#pragma once

#include "core/CommandWorker.h"

#include <string>

class CKWZFFDeviceModel;

class CMethods
{
public:
    CMethods(CKWZFFDeviceModel& model, CCommandWorker& worker) : m_model(model), m_worker(worker) {}

    // The method's pages go to the control with this ProgID. False while the worker does not run.
    bool ExecuteMethod(const std::wstring& progId, const std::wstring& name);
    void SetResponse(std::wstring_view response);
    void CancelRunningMethod();

    // Waits for the end of a closed worker. A method would keep it for as long as its page is unanswered, so whichever
    // runs meanwhile is cancelled. False after the time-out.
    bool AwaitWorkerEnd(CCommandWorker::Duration timeout);

private:
    void ReadWhatMethodChanged(std::wstring_view name);

    CKWZFFDeviceModel& m_model;
    CCommandWorker& m_worker;
};
