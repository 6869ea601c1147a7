// A child DTM that is nothing but its parameter document.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

class CChildDtm : public CComObject<Dual<IDtm, kFdtLibrary>, Dual<IDtmParameter, kFdtLibrary>>
{
public:
    std::wstring parameters;
    VARIANT_BOOL accepts = VARIANT_TRUE;
    bool keeps = true;

    STDMETHODIMP GetParameters(BSTR, BSTR* document) override
    {
        *document = ToBstr(parameters).Detach();
        return S_OK;
    }
    STDMETHODIMP SetParameters(BSTR, BSTR document, VARIANT_BOOL* result) override
    {
        if (keeps)
            parameters = ToText(document);
        *result = accepts;
        return S_OK;
    }

    STDMETHODIMP Environment(BSTR, IFdtContainer*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP InitNew(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Config(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetCommunication(IFdtCommunication*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP ReleaseCommunication(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToDelete(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetLanguage(LONG, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFunctions(BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP InvokeFunctionRequest(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
