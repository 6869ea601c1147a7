// Dual<I, library> in a CComObject's list offers the dual interface I, with its IDispatch methods served from the
// registered type library. It holds no state.
#pragma once

#include "interfaces/TypeLibrary.h"
#include "platform/Windows.h"

namespace dispatch {

// Index 0 is the one index accepted; another gives DISP_E_BADINDEX, in line with the count of 1
// that Dual reports.
HRESULT GetTypeInfo(const TypeLibrary& library, REFIID id, UINT index, ITypeInfo** info);
HRESULT GetIDsOfNames(const TypeLibrary& library, REFIID id, LPOLESTR* names, UINT count, DISPID* members);
HRESULT Invoke(const TypeLibrary& library, REFIID id, IDispatch* object, DISPID member, WORD flags,
               DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception, UINT* badArgument);

} // namespace dispatch

template <class I, const TypeLibrary& Library>
class Dual : public I
{
public:
    using Interface = I;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        return dispatch::GetTypeInfo(Library, __uuidof(I), index, info);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members) override
    {
        return dispatch::GetIDsOfNames(Library, __uuidof(I), names, count, members);
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        // `this` is passed as the object to call, so the type information turns the DISPID and the
        // packed arguments into a call of I's own method on it.
        return dispatch::Invoke(Library, __uuidof(I), this, member, flags, arguments, result, exception, badArgument);
    }
};
