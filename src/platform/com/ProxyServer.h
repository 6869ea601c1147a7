// Serves and registers the proxy and stub code that the interface compiler wrote for a library's own interface.
#pragma once

#include <objbase.h>

struct tagProxyFileInfo;

EXTERN_C HRESULT GetProxyClassObject(const struct tagProxyFileInfo* proxy, REFCLSID classId, REFIID id, void** result);
EXTERN_C HRESULT CanUnloadProxy(void);
EXTERN_C HRESULT RegisterProxy(const struct tagProxyFileInfo* proxy, HMODULE module);
EXTERN_C HRESULT UnregisterProxy(const struct tagProxyFileInfo* proxy, HMODULE module);
