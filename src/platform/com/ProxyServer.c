// In C, as the RPC runtime's tables and the generated code are.
#define PROXY_DELEGATION
#include <rpcproxy.h>

#include "platform/com/ProxyServer.h"

static CStdPSFactoryBuffer gPFactory;

// The generated stubs release themselves through these.
CSTDSTUBBUFFERRELEASE(&gPFactory)
CSTDSTUBBUFFER2RELEASE(&gPFactory)

// The runtime keeps the list, so it is static; a library has one proxy file.
static const ProxyFileInfo** ListOf(const ProxyFileInfo* proxy)
{
    static const ProxyFileInfo* list[2];
    list[0] = proxy;
    return list;
}

static const CLSID* ClassOf(const ProxyFileInfo* proxy)
{
    return proxy->pStubVtblList[0]->header.piid;
}

HRESULT GetProxyClassObject(const ProxyFileInfo* proxy, REFCLSID classId, REFIID id, void** result)
{
    return NdrDllGetClassObject(classId, id, result, ListOf(proxy), ClassOf(proxy), &gPFactory);
}

HRESULT CanUnloadProxy(void)
{
    return NdrDllCanUnloadNow(&gPFactory);
}

HRESULT RegisterProxy(const ProxyFileInfo* proxy, HMODULE module)
{
    return NdrDllRegisterProxy(module, ListOf(proxy), ClassOf(proxy));
}

HRESULT UnregisterProxy(const ProxyFileInfo* proxy, HMODULE module)
{
    // Removing the type library took the interface's key along, and the runtime takes a missing key for a failure.
    const HRESULT registered = RegisterProxy(proxy, module);
    return FAILED(registered) ? registered : NdrDllUnregisterProxy(module, ListOf(proxy), ClassOf(proxy));
}
