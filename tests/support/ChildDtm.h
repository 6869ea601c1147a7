// A child DTM that is nothing but its parameter document.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "tests/support/InertDtm.h"

class CChildDtm : public CComObject<CInertDtm, Dual<IDtmParameter, kFdtLibrary>>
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
};
