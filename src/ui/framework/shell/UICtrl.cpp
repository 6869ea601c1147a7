/*
 * Turns the frame's COM calls into calls on the shell, and describes the control for registration.
 * Init and PrepareToRelease answer through a flag, while UpdateUI reports failure through its
 * result. Registration and the constructor draw on the same UIControlClass, so the class id and
 * ProgID agree in both.
 */
#include "ui/framework/shell/UICtrl.h"

namespace {

constexpr int kToolboxBitmap = 102;

std::wstring ProgIdOf(const UIControlClass& control)
{
    // A library named "Sample" gives "Sample.UICtrl".
    return std::wstring(control.library) + L".UICtrl";
}

// The frame reads a yes or no from the flag; a failure is a no.
template <class Body>
HRESULT AnswerFrame(VARIANT_BOOL* result, Body body)
{
    if (!result)
        return E_POINTER;
    *result = ToVariantBool(CatchAsResult([&] { return body() ? S_OK : S_FALSE; }) == S_OK);
    // The call itself succeeds even when the answer is no; only a null flag pointer makes it fail.
    return S_OK;
}

} // namespace

ModuleDescription DescribeUIModule(const UIControlClass& control, decltype(ComClass::create) create)
{
    return {.name = control.library,
            .appId = control.appId,
            .appName = control.appName,
            .classes = {{control.classId, ProgIdOf(control) + L" Class", ProgIdOf(control), create,
                         ControlRegistryKeys(control.typeLibrary, kToolboxBitmap)}},
            .proxy = control.proxy};
}

HRESULT CDefaultInterface::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CDefaultInterface::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    return dispatch::GetTypeInfo(m_library, m_id, index, info);
}

HRESULT CDefaultInterface::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members)
{
    return dispatch::GetIDsOfNames(m_library, m_id, names, count, members);
}

CUICtrl::CUICtrl(const UIControlClass& control, std::unique_ptr<IUIEditModel> editModel)
    : CFdtActiveXImpl(control.dialog, ProgIdOf(control), std::move(editModel))
{
    // These belong to the base CDefaultInterface, so they are assigned here and not in the
    // initializer list. The library must be set before Describe, which receives it.
    m_id = control.defaultInterface;
    m_library = {&control.typeLibrary};
    Describe({control.classId, m_library}, DialogSize(control.dialog));
}

HRESULT CUICtrl::Init(BSTR invokeId, BSTR functionCall, IDtm* dtm, VARIANT_BOOL* result)
{
    return AnswerFrame(result, [&] { return Bind(ToText(invokeId), ToText(functionCall), dtm); });
}

HRESULT CUICtrl::PrepareToRelease(VARIANT_BOOL* result)
{
    // The DTM tells the frame from within the call that the user interface has closed, and the frame may let go of it.
    const std::shared_ptr<CUICtrl> keepAlive = ShareComObject(this);
    return AnswerFrame(result, [this] { return Unbind(); });
}

HRESULT CUICtrl::UpdateUI(LONG kind, VARIANT value)
{
    const HRESULT delivered = CatchAsResult([&] {
        DeliverUpdate(static_cast<ENotification>(kind), value);
        return S_OK;
    });
    // The frame sees one failure code, whatever the cause was.
    return FAILED(delivered) ? E_FAIL : S_OK;
}

ComPtr<IUnknown> CUICtrl::GetControlUnknown()
{
    ComPtr<IUnknown> identity;
    // The control has IUnknown through several bases. Asking for it by QueryInterface gives the
    // one pointer that COM compares for identity.
    CheckResult(QueryInterface(IID_PPV_ARGS(&identity)));
    return identity;
}

MessageResult CUICtrl::OnMessage(const Message& message)
{
    // The shell has the first chance, then the OLE control; a notification is reflected only if
    // neither gave a result.
    if (const MessageResult result = CFdtActiveXImpl::OnMessage(message))
        return result;
    if (const MessageResult result = OnControlMessage(message))
        return result;
    return ReflectNotification(Hwnd(), message);
}
