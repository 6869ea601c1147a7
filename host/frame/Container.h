// What a DTM sees of the frame: one object with all of the frame's interfaces. It records every call and answers as
// its public fields say. It lives in the apartment that created it.
#pragma once

#include "base/xml/XmlNode.h"
#include "host/frame/EventLog.h"
#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

#include <deque>
#include <map>
#include <set>

namespace host {

template <class... Interfaces>
using FdtObject = CComObject<Dual<Interfaces, kFdtLibrary>...>;

class CContainer : public FdtObject<IFdtContainer, IDtmEvents, IDtmEvents2, IDtmScanEvents, IDtmAuditTrailEvents,
                                    IFdtActiveX, IFdtDialog, IFdtTopology, IDtmSingleDeviceDataAccessEvents>
{
public:
    // Each call under the name of its method, flags as 1 and 0. The DTM's own system tag is left out; a call with a
    // wrong one is recorded as "WrongSystemTag". OnProgress has percent, flag and title; UserDialog the message type,
    // the buttons and the text.
    CEventLog events;

    std::wstring systemTag = L"device-1";
    std::wstring schemaPath;
    bool locked = false;
    // The methods that answer false, and the interfaces that are not offered.
    std::set<std::wstring, std::less<>> refused;
    std::vector<IID> withheld;
    // The buttons that the user presses, such as "buttonNo", one for each dialog. After them it is the default button.
    std::deque<std::wstring> answers;
    // A real user in place of those answers: is shown the FDTUserMessage element, and names a button.
    std::function<std::wstring(const CXMLNode& message)> askUser;
    // The DTMs below this one's channels, by system tag.
    std::map<std::wstring, ComPtr<IDtm>> children;

    // What the frame does when it is asked; without one, it just agrees.
    std::function<bool()> save;
    std::function<bool(const std::wstring& functionCall)> openControl;
    std::function<bool(const std::wstring& invokeId)> closeControl;
    std::function<void(const std::wstring& invokeId)> controlClosed;

    // IFdtContainer
    STDMETHODIMP SaveRequest(BSTR tag, VARIANT_BOOL* result) override;
    STDMETHODIMP LockDataSet(BSTR tag, VARIANT_BOOL* result) override;
    STDMETHODIMP UnlockDataSet(BSTR tag, VARIANT_BOOL* result) override;
    STDMETHODIMP GetXmlSchemaPath(BSTR* path) override;

    // IDtmEvents
    STDMETHODIMP OnParameterChanged(BSTR tag, BSTR text) override { return Hear(L"OnParameterChanged", tag, text); }
    STDMETHODIMP OnErrorMessage(BSTR tag, BSTR message) override { return Hear(L"OnErrorMessage", tag, message); }
    STDMETHODIMP OnProgress(BSTR tag, BSTR title, short percent, VARIANT_BOOL show) override;
    STDMETHODIMP OnUploadFinished(BSTR id, VARIANT_BOOL ok) override { return HearEnd(L"OnUploadFinished", id, ok); }
    STDMETHODIMP OnDownloadFinished(BSTR id, VARIANT_BOOL ok) override
    {
        return HearEnd(L"OnDownloadFinished", id, ok);
    }
    STDMETHODIMP OnApplicationClosed(BSTR invokeId) override;
    STDMETHODIMP OnFunctionChanged(BSTR tag) override { return Hear(L"OnFunctionChanged", tag); }
    STDMETHODIMP OnChannelFunctionChanged(BSTR tag, BSTR path) override;
    STDMETHODIMP OnPrint(BSTR tag, BSTR functionCall) override { return Hear(L"OnPrint", tag, functionCall); }
    STDMETHODIMP OnNavigation(BSTR tag) override { return Hear(L"OnNavigation", tag); }
    STDMETHODIMP OnOnlineStateChanged(BSTR tag, VARIANT_BOOL online) override;
    STDMETHODIMP OnPreparedToRelease(BSTR tag) override { return Hear(L"OnPreparedToRelease", tag); }
    STDMETHODIMP OnPreparedToReleaseCommunication(BSTR tag) override;
    STDMETHODIMP OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success) override;
    // Also that of IDtmScanEvents.
    STDMETHODIMP OnScanResponse(BSTR id, BSTR text) override { return HearAnswer(L"OnScanResponse", id, text); }

    // IDtmEvents2, IDtmScanEvents
    STDMETHODIMP OnStateChanged(BSTR tag, BSTR document) override { return Hear(L"OnStateChanged", tag, document); }
    STDMETHODIMP OnScanHardwareResponse(BSTR invokeId, BSTR response) override;

    // IDtmAuditTrailEvents
    STDMETHODIMP OnStartTransaction(BSTR tag, VARIANT_BOOL* result) override;
    STDMETHODIMP OnAuditTrailEvent(BSTR tag, BSTR entry) override { return Hear(L"OnAuditTrailEvent", tag, entry); }
    STDMETHODIMP OnEndTransaction(BSTR tag, VARIANT_BOOL* result) override;

    // IFdtActiveX, IFdtDialog
    STDMETHODIMP OpenActiveXControlRequest(BSTR tag, BSTR functionCall, VARIANT_BOOL* result) override;
    STDMETHODIMP CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result) override;
    STDMETHODIMP UserDialog(BSTR tag, BSTR message, BSTR* answer) override;

    // IFdtTopology
    STDMETHODIMP GetParentNodes(BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetChildNodes(BSTR tag, BSTR channelPath, BSTR* nodes) override;
    STDMETHODIMP CreateChild(BSTR deviceType, BSTR channelPath, BSTR* child) override;
    STDMETHODIMP DeleteChild(BSTR child, BSTR channelPath, VARIANT_BOOL* result) override;
    STDMETHODIMP GetDtmForSystemTag(BSTR child, IDtm** dtm) override;
    STDMETHODIMP GetDtmInfoList(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP MoveChild(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP ReleaseDtmForSystemTag(BSTR child, VARIANT_BOOL* result) override;

    // IDtmSingleDeviceDataAccessEvents
    STDMETHODIMP OnItemListResponse(BSTR id, BSTR text) override { return HearAnswer(L"OnItemListResponse", id, text); }
    STDMETHODIMP OnDeviceItemListChanged(BSTR tag) override { return Hear(L"OnDeviceItemListChanged", tag); }
    STDMETHODIMP OnReadResponse(BSTR id, BSTR text) override { return HearAnswer(L"OnReadResponse", id, text); }
    STDMETHODIMP OnWriteResponse(BSTR id, BSTR text) override { return HearAnswer(L"OnWriteResponse", id, text); }

protected:
    IUnknown* FindInterface(REFIID id) override;

private:
    HRESULT Record(const wchar_t* method, const std::wstring& arguments);
    HRESULT Hear(const wchar_t* method, BSTR tag, BSTR arguments = nullptr);
    HRESULT HearAnswer(const wchar_t* method, BSTR subject, BSTR text);
    HRESULT HearEnd(const wchar_t* method, BSTR invokeId, VARIANT_BOOL success);
    // Carries a request out unless its method is refused.
    HRESULT Grant(const wchar_t* method, VARIANT_BOOL* result, const std::function<bool()>& carryOut = {});
};

} // namespace host
