// The ActiveX control of a user-interface library: the shell with its COM and OLE interfaces. A library describes its
// control in a UIControlClass and derives a class that supplies the edit model. Single-threaded apartment.
#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "platform/ole/OleControl.h"
#include "ui/framework/shell/FdtActiveXImpl.h"

struct UIControlClass
{
    const wchar_t* library; // the file's name without ".dll"; the ProgID is this with ".UICtrl"
    const wchar_t* appId;
    const wchar_t* appName;
    const CLSID& classId;
    const IID& defaultInterface; // the library's IUICtrl
    const GUID& typeLibrary;
    const tagProxyFileInfo* proxy;
    DialogTemplate dialog; // its size is the control's first extent
};

// What the library's DescribeModule returns.
ModuleDescription DescribeUIModule(const UIControlClass& control, decltype(ComClass::create) create);

// IUICtrl has no methods, and another identifier in each library. Plain IDispatch is left to IUpdateUI.
class CDefaultInterface : public IDispatch
{
public:
    IUnknown* FindOwnInterface(REFIID id) { return id == IID_IUnknown || id == m_id ? this : nullptr; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members) override;
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    IID m_id{};
    TypeLibrary m_library{};
};

class CUICtrl : public CComObject<CDefaultInterface, Dual<IUpdateUI, kHolmiraLibrary>,
                                  Dual<IDtmActiveXControl, kFdtLibrary>, ISupportErrorInfo, COleControl>,
                public CFdtActiveXImpl
{
public:
    // The description outlives the control.
    CUICtrl(const UIControlClass& control, std::unique_ptr<IUIEditModel> editModel);

    STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IDtm* dtm, VARIANT_BOOL* result) override;
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override;
    STDMETHODIMP UpdateUI(LONG kind, VARIANT value) override;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override { return id == m_id ? S_OK : S_FALSE; }

protected:
    void FinalRelease() noexcept override { Destroy(); }
    bool CreateControlWindow(HWND parent) override { return Create(parent); }
    HWND GetControlWindow() const override { return Hwnd(); }
    ComPtr<IUnknown> GetControlUnknown() override;
    MessageResult OnMessage(const Message& message) override;
};
