// What an upload and a download have in common: the list, the identity check, progress, cancelling and the audit
// trail. It runs on the worker; Cancel may come from any thread.
#pragma once

#include "model/services/ITransferService.h"
#include "model/services/UpDownLoadEnvironment.h"

#include <atomic>
#include <string>
#include <vector>

struct TransferTexts
{
    std::wstring_view progressKey;
    std::wstring_view parameterErrorKey;
    // For the audit trail.
    std::wstring_view started;
    std::wstring_view finished;
    std::wstring_view canceled;
    std::wstring_view failed;
};

// Interface is IUploadService or IDownloadService.
template <class Interface>
class CListTransfer : public Interface
{
public:
    void AddParameter(ParameterId id) override { m_list.push_back(id); }
    void Cancel() override { m_cancel = true; }
    void SetCancelText(std::wstring_view text) override { m_cancelText = text; }
    const std::vector<ParameterId>& GetParameterList() const { return m_list; }

protected:
    CListTransfer(const CUpDownLoadEnvironment& environment, const TransferTexts& texts)
        : m_environment(environment), m_texts(texts)
    {}

    const CUpDownLoadEnvironment& GetEnvironment() const { return m_environment; }
    ETransferResult Perform();
    // The list itself. A refusal of the device does not stop it, but makes it fail; an error leaves it at once.
    ETransferResult TransferParameters();

    // Called just before the list is transferred.
    virtual void PrepareTransfer() {}

private:
    // Runs with the offline memory current and calls TransferParameters.
    virtual ETransferResult Transfer() = 0;
    virtual bool TransferParameter(ParameterId id) = 0;
    virtual void OfferForSaving(ETransferResult result) = 0;

    ETransferResult TransferOfflineMemory();
    void ReportProgress(int percent);
    void Audit(std::wstring_view text);

    CUpDownLoadEnvironment m_environment;
    const TransferTexts& m_texts;
    std::vector<ParameterId> m_list;
    std::atomic<bool> m_cancel = false;
    std::wstring m_cancelText;
};

extern template class CListTransfer<IUploadService>;
extern template class CListTransfer<IDownloadService>;
