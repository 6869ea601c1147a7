// The four exports of a COM server, driven by the library's DescribeModule().
#include "platform/com/ComObject.h"
#include "platform/com/ProxyServer.h"
#include "platform/com/Registration.h"

namespace {

// Lives as long as the library, so a reference to it is a lock on the library.
class CClassFactory final : public IClassFactory
{
public:
    explicit CClassFactory(const ComClass& type) : m_class(type) {}

    const CLSID& ClassId() const { return m_class.id; }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override
    {
        if (!result)
            return E_POINTER;
        *result = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        // A successful query hands out a reference, which here is one lock on the library.
        // LockServer returns S_OK, so it supplies the result as well.
        return *result ? LockServer(TRUE) : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override
    {
        CModuleLock::Lock();
        // No count is kept for the factory itself: 2 here and 1 in Release say just that the
        // object goes on existing. Release deletes nothing.
        return 2;
    }

    STDMETHODIMP_(ULONG) Release() override
    {
        CModuleLock::Unlock();
        return 1;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        // The class's own function makes the object and answers for `outer` and `id`; an exception
        // from it must not cross into the COM caller.
        return CatchAsResult([&] { return m_class.create(outer, id, result); });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        lock ? CModuleLock::Lock() : CModuleLock::Unlock();
        return S_OK;
    }

private:
    const ComClass& m_class;
};

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return CatchAsResult([&] {
        const ModuleDescription& module = DescribeModule();
        // Built at the first call and then left alone: callers hold plain pointers to the
        // elements, so the vector must not grow or be rebuilt. Each factory refers to its
        // ComClass, so the table from DescribeModule() has to stay in place too.
        static std::vector<CClassFactory> factories(module.classes.begin(), module.classes.end());
        for (CClassFactory& factory : factories) {
            if (factory.ClassId() == classId)
                return factory.QueryInterface(id, result);
        }
        // An identifier that is none of the classes may still be that of the proxy code, if the
        // library has some.
        return module.proxy ? GetProxyClassObject(module.proxy, classId, id, result) : CLASS_E_CLASSNOTAVAILABLE;
    });
}

STDAPI DllCanUnloadNow()
{
    // The proxy code keeps its own count, which is asked once no lock is held. Both must agree
    // before COM hears S_OK.
    return CModuleLock::IsLocked() ? S_FALSE : CanUnloadProxy();
}

STDAPI DllRegisterServer()
{
    return CatchAsResult([] {
        const ModuleDescription& module = DescribeModule();
        RegisterModule(module);
        return module.proxy ? RegisterProxy(module.proxy, ModuleInstance()) : S_OK;
    });
}

STDAPI DllUnregisterServer()
{
    return CatchAsResult([] {
        const ModuleDescription& module = DescribeModule();
        UnregisterModule(module);
        return module.proxy ? UnregisterProxy(module.proxy, ModuleInstance()) : S_OK;
    });
}
