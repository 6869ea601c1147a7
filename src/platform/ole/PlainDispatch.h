// An entry of a CComObject's list for an IDispatch without type information. The derived class writes Invoke.
#pragma once

#include "platform/Windows.h"

class CPlainDispatch : public IDispatch
{
public:
    using Interface = IDispatch;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
};
