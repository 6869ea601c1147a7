// Printing through the frame: the worker prepares the documentation and asks the frame to print, which then fetches
// it. For the frame's thread.
#pragma once

#include "core/CommandWorker.h"

#include <string>

class CKWZFFDeviceModel;
class IDtmContext;

class CStandardPrint
{
public:
    CStandardPrint(IDtmContext& dtm, CKWZFFDeviceModel& model, CCommandWorker& worker)
        : m_dtm(dtm), m_model(model), m_worker(worker)
    {}

    // False when the worker refuses the request.
    bool StartPrintRequest();
    // The prepared documentation is handed out once. Raises FunctionNotFound for a function that cannot be printed.
    std::wstring TakeDocumentation(int32_t functionId);

    // The function is disabled from the request until the frame has asked for the documentation.
    bool IsRunning() const { return m_running; }
    void SetPrintRunning(bool running);

private:
    void PrepareDocumentation();

    IDtmContext& m_dtm;
    CKWZFFDeviceModel& m_model;
    CCommandWorker& m_worker;
    std::atomic<bool> m_running = false;
    std::mutex m_mutex;
    std::wstring m_documentation;
};
