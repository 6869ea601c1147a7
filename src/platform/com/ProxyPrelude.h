// Included ahead of generated proxy code, which uses these RPC runtime functions; MinGW declares them for C++ only.
#pragma once

#define __midl_proxy
#include <objbase.h>

HRESULT STDMETHODCALLTYPE IUnknown_QueryInterface_Proxy(IUnknown* self, REFIID id, void** result);
ULONG STDMETHODCALLTYPE IUnknown_AddRef_Proxy(IUnknown* self);
ULONG STDMETHODCALLTYPE IUnknown_Release_Proxy(IUnknown* self);
