// Turns each event of the DTM into one call of the frame's event interfaces. Any thread may call it.
#pragma once

#include "dtm/lifecycle/IDtmContext.h"

#include <mutex>
#include <source_location>
#include <vector>

class CFrameNotification : public IDTMNotification
{
public:
    explicit CFrameNotification(IDtmContext& dtm) : m_dtm(dtm) {}

    // A data set is loaded before the frame hands its container over. The errors of that time wait for this call.
    void SendHeldErrors();

    void SignalError(std::wstring_view message) override;
    void SignalProgress(std::wstring_view title, int percent, bool show) override;
    void SignalParameterChanged() override;
    bool SignalSaveRequest() override;
    void SignalFunctionChanged() override;
    void SignalFunctionFinished(std::wstring_view invokeId, bool success) override;
    void SingalApplicationClosed(std::wstring_view invokeId) override;
    void SignalPrint(int32_t functionId, bool check) override;
    void SignalUploadFinished(std::wstring_view invokeId, bool success) override;
    void SignalDownloadFinished(std::wstring_view invokeId, bool success) override;
    void SignalOnlineStateChanged(bool online) override;
    void SignalScanResponse(std::wstring_view invokeId, std::wstring_view response) override;
    void SignalPreparedToRelease() override;
    void SignalPreparedToReleaseCommunication() override;
    bool SignalAuditTrailTransaction(bool start) override;
    void SignalAuditTrailEvent(std::wstring_view document) override;
    void SignalExplorerView1(std::wstring_view invokeId, std::wstring_view response) override;
    void SignalExplorerView2(std::wstring_view invokeId, std::wstring_view response) override;
    void SignalExplorerView3(std::wstring_view invokeId, std::wstring_view response) override;

private:
    using ExplorerMethod = HRESULT (STDMETHODCALLTYPE IDtmSingleDeviceDataAccessEvents::*)(BSTR, BSTR);

    template <class I, class Call>
    bool CallFrame(std::wstring_view method, Call&& call, std::source_location where = std::source_location::current());
    void SignalExplorer(ExplorerMethod method, std::wstring_view invokeId, std::wstring_view response);
    void MarkTransferred();
    void LogFailure(std::wstring_view method, HRESULT result,
                    std::source_location where = std::source_location::current()) const;
    CBstr SystemTag() const { return ToBstr(m_dtm.GetStatus().GetSystemTag()); }

    IDtmContext& m_dtm;
    std::mutex m_mutex;
    std::vector<std::wstring> m_heldErrors;
};
