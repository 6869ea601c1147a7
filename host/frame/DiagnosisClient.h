// Takes the place of the diagnosis control, without a window: it registers as that control does, records what the
// DTM pushes, and makes the control's requests. It lives in the frame's apartment.
#pragma once

#include "base/xml/XmlNode.h"
#include "host/frame/Frame.h"
#include "interfaces/Notification.h"
#include "interfaces/UICommand.h"

namespace host {

class CDiagnosisClient : public CComObject<Dual<IDtmActiveXControl, kFdtLibrary>, Dual<IUpdateUI, kHolmiraLibrary>>
{
public:
    static constexpr std::wstring_view kProgId = L"KWZT563ZDTM_DiagnosisUI.UICtrl";
    static constexpr int kFunctionId = 3;
    static constexpr LONG kOnlineView = 2;
    static constexpr LONG kFileView = 3;

    // Opens a new client in the frame. Another ProgID makes it stand for another control.
    static std::shared_ptr<CDiagnosisClient> Open(CFrame& frame, std::wstring_view progId = kProgId);
    explicit CDiagnosisClient(std::wstring_view progId) : m_progId(progId) {}

    const std::wstring& InvokeId() const { return m_invokeId; }

    // The notifications, each named by its kind in decimal. Its inspector also sees the pages and objections asked for.
    CEventLog notifications;
    static std::wstring Name(ENotification kind) { return std::to_wstring(static_cast<int>(kind)); }
    Texts Notified(ENotification kind) const { return notifications.Of(Name(kind)); }
    // The value of the next notification of this kind that has not been awaited.
    std::wstring Await(ENotification kind) { return notifications.Await(Name(kind)); }
    // "Success", "Error" or "Canceled".
    std::wstring AwaitUpload();

    // Returns whether the DTM accepted the command.
    bool Execute(EUICommand command, std::wstring_view data = {}, LONG viewType = kOnlineView) const;

    // The navigation tree. An entry's tag is its block times 65536 plus its device.
    CXMLNode Layout() const;
    // A page as the DTM has it now. Blocks 1 to 8 are the segments; device 0 is the segment itself.
    CXMLNode View(int block, int device = 0, int dataMode = 0) const;
    // Has the page read from the module, and returns whether that succeeded. Needs communication.
    bool Refresh(int block, int device = 0, int dataMode = 0);

    // The data set takes over the values last read from the module.
    void TakeOverDeviceValues();
    // Returns the DTM's objection; none means that the value was accepted.
    std::wstring Edit(uint32_t parameterId, std::wstring_view value) const;
    // Returns how it ended: "Success", "Error" or "Canceled".
    std::wstring Apply();

    // They return the ExportResult and the CompareResult.
    CXMLNode Export(std::wstring_view path, std::wstring_view reason);
    CXMLNode Compare(std::wstring_view path);

    bool StartMethod(std::wstring_view name) const;
    // The method's next page; empty when the method has ended.
    CXMLNode NextMethodPage();
    // `clicked` is "ok", "cancel" or the text of a menu's option; `values` are the Value elements of an entry page.
    void AnswerMethod(std::wstring_view clicked = L"ok", std::wstring_view values = {}) const;

    // Returns when the DTM has carried out the commands before this call, and their notifications have arrived.
    void AwaitIdle();

    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IDtm* dtm, VARIANT_BOOL* result) override;
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override;
    STDMETHODIMP UpdateUI(LONG kind, VARIANT value) override;

private:
    std::wstring Inspected(std::wstring answer) const;
    void Require(EUICommand command, std::wstring_view data = {}, LONG viewType = kOnlineView) const;
    // Waits for its turn, sends the command and returns the first of the answers that follows.
    CEventLog::Event Ask(EUICommand command, std::wstring_view data, LONG viewType, const Texts& answers);

    const std::wstring m_progId;
    std::wstring m_invokeId;
    ComPtr<IDtm> m_dtm;
    bool m_awaitingIdle = false;
};

} // namespace host
