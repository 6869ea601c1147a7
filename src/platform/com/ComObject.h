// The base of every COM object: reference count, interface map and aggregation. The count may be changed from any
// thread; all else is the derived class's business.
//
//     class CChannel : public CComObject<Dual<IFdtChannel, kFdtLibrary>, IPersist> { ... };
//     std::shared_ptr<CChannel> channel = MakeComObject<CChannel>(arguments);
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

#include <atomic>
#include <memory>
#include <type_traits>

// What all objects share, whichever interfaces they have. Each keeps the library loaded.
class CComObjectBase
{
public:
    CComObjectBase(const CComObjectBase&) = delete;
    CComObjectBase& operator=(const CComObjectBase&) = delete;

    // For class factories: takes over a new object and hands out one of its interfaces. With an outer object, that
    // must be IUnknown.
    static HRESULT Launch(CComObjectBase* object, IUnknown* outer, REFIID id, void** result);

protected:
    CComObjectBase() = default;
    virtual ~CComObjectBase() = default;

    // Runs after construction, when the object may hand out references to itself. A failure ends the creation.
    virtual HRESULT FinalConstruct() { return S_OK; }
    // Runs when the last reference has gone, before destruction. References taken here must be given back here.
    virtual void FinalRelease() noexcept {}
    // The interface map: null for an interface that is not offered. Adds no reference.
    virtual IUnknown* FindInterface(REFIID id) = 0;

    HRESULT OuterQueryInterface(REFIID id, void** result);
    ULONG OuterAddRef() { return m_outer->AddRef(); }
    ULONG OuterRelease() { return m_outer->Release(); }

private:
    // The IUnknown that does not delegate: the one an aggregate holds.
    class CInner final : public IUnknown
    {
    public:
        explicit CInner(CComObjectBase& object) : m_object(object) {}
        STDMETHODIMP QueryInterface(REFIID id, void** result) override;
        STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
        STDMETHODIMP_(ULONG) Release() override;

    private:
        CComObjectBase& m_object;
        std::atomic<ULONG> m_references = 1;
    };

    CModuleLock m_moduleLock;
    CInner m_inner{*this};
    IUnknown* m_outer = &m_inner;
};

// The interface that an entry of CComObject's list stands for: the entry itself, or its member type Interface.
template <class Entry, class = void>
struct InterfaceOf
{
    using Type = Entry;
};
template <class Entry>
struct InterfaceOf<Entry, std::void_t<typename Entry::Interface>>
{
    using Type = typename Entry::Interface;
};

// Offers the listed interfaces. The first is the object's identity, and the first dual one answers for IDispatch.
// Override FindInterface to offer a base interface too, or to withhold one. An entry that bundles several interfaces
// answers for them in its FindOwnInterface.
template <class... Entries>
class CComObject : public Entries..., public CComObjectBase
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) final { return OuterQueryInterface(id, result); }
    STDMETHODIMP_(ULONG) AddRef() final { return OuterAddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return OuterRelease(); }

protected:
    IUnknown* FindInterface(REFIID id) override
    {
        IUnknown* found = nullptr;
        (void)((found = Match<Entries>(id)) || ...);
        return found;
    }

private:
    template <class Entry>
    IUnknown* Match(REFIID id)
    {
        if constexpr (requires(Entry & entry) { entry.FindOwnInterface(id); }) {
            return static_cast<Entry*>(this)->FindOwnInterface(id);
        } else {
            using Interface = typename InterfaceOf<Entry>::Type;
            const bool matches = id == IID_IUnknown || id == __uuidof(Interface) ||
                                 (std::is_base_of_v<IDispatch, Interface> && id == IID_IDispatch);
            return matches ? static_cast<Entry*>(this) : nullptr;
        }
    }
};

// One more reference to an object, held under the type of its class. ShareComObject(this) keeps an object alive.
template <class Object>
std::shared_ptr<Object> ShareComObject(Object* object)
{
    object->AddRef();
    return {object, [](Object* held) { held->Release(); }};
}

// Creates an object; throws _com_error when its FinalConstruct fails. `get()` converts to any of its interfaces.
template <class Object, class... Arguments>
std::shared_ptr<Object> MakeComObject(Arguments&&... arguments)
{
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    ComPtr<IUnknown> identity;
    CheckResult(CComObjectBase::Launch(object, nullptr, IID_IUnknown, reinterpret_cast<void**>(&identity)));
    return ShareComObject(object);
}

// The `create` of a ComClass.
template <class Object>
HRESULT CreateForFactory(IUnknown* outer, REFIID id, void** result)
{
    return CComObjectBase::Launch(new Object, outer, id, result);
}
