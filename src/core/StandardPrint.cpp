/*
 * Prints in two halves on different threads. The worker prepares the documentation, stores it and
 * asks for the print; the frame then calls back to take the stored text. The mutex guards that
 * text, while the atomic flag tells whether a print is under way.
 */
#include "core/StandardPrint.h"

#include "core/Functions.h"
#include "device/KWZFFDeviceModel.h"
#include "device/documents/KWZDocumentationServiceInitializer.h"
#include "model/services/DocumentationService.h"

void CStandardPrint::SetPrintRunning(bool running)
{
    // The flag changes before the signal, so that a frame which asks at once sees the new state.
    m_running = running;
    m_dtm.GetNotification().SignalFunctionChanged();
}

bool CStandardPrint::StartPrintRequest()
{
    m_worker.Start();
    // Set before the request is queued; otherwise a quick failure on the worker could clear the
    // flag before it was set.
    SetPrintRunning(true);
    const auto prepare = [this] {
        if (!GuardLog([&] { PrepareDocumentation(); }))
            SetPrintRunning(false);
    };
    // Handles a request that never ran; a failure while running is handled in prepare. After
    // success the flag stays set.
    return m_worker.QueueRequestFirst({.action = prepare, .ended = [this](bool carriedOut) {
                                           if (!carriedOut)
                                               SetPrintRunning(false);
                                       }});
}

void CStandardPrint::PrepareDocumentation()
{
    IDocumentationService& service = *m_model.GetDocumentationService();
    CKWZDocumentationServiceInitializer(&service, m_model.GetKWZUIService()).Initialize();
    std::wstring documentation = service.GetDocumentation(Function::kStandardPrint, false);
    {
        // The lock covers only the hand-over, not the slow generation. The text has to be in place
        // before RequestPrint, as the frame may fetch it immediately.
        const std::scoped_lock lock(m_mutex);
        m_documentation = std::move(documentation);
    }
    service.RequestPrint(Function::kStandardPrint);
}

std::wstring CStandardPrint::TakeDocumentation(int32_t functionId)
{
    m_dtm.GetFunctionManager().CheckFunctionAvailable(functionId, true);
    const std::scoped_lock lock(m_mutex);
    return functionId == Function::kStandardPrint ? std::exchange(m_documentation, {}) : std::wstring();
}
