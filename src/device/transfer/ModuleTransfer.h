// What the module's upload and download have in common: the result, the frame's progress bar and the audit trail.
// An object serves one transfer, on the worker.
#pragma once

#include "device/transfer/ModuleAccess.h"
#include "model/services/ListTransfer.h"

class CModuleTransfer
{
protected:
    static constexpr int kAfterResourceBlock = 10;
    static constexpr int kAfterSystemBlock = 20;
    static constexpr int kDone = 100;
    static constexpr int AfterSegment(unsigned segment) { return kAfterSystemBlock + 10 * static_cast<int>(segment); }

    CModuleTransfer(CModuleAccess& module, const std::atomic<bool>& cancel, const TransferTexts& texts)
        : m_module(module), m_cancel(cancel), m_texts(texts)
    {}

    // Runs the requests and gives the result. After a success the data set counts as loaded; an error has been logged
    // and shown to the user.
    ETransferResult Run(const std::function<void()>& requests);
    bool IsCanceled() const { return m_cancel; }
    // A refused request does not stop the transfer, but makes it fail.
    void Require(bool confirmed) { m_refused |= !confirmed; }

    void ReportProgress(int percent) const;
    void AuditStarted();
    void AuditFinished(ETransferResult result) const;

    CModuleAccess& m_module;

private:
    void Audit(std::wstring_view text) const;

    const std::atomic<bool>& m_cancel;
    const TransferTexts& m_texts;
    bool m_refused = false;
    bool m_audited = false;
};
