/*
 * Creates, identifies and ends COM objects, alone or as part of an aggregate. Calls on an object's
 * interfaces go through m_outer, which is its own inner IUnknown or the aggregating object. The
 * inner one keeps the count and deletes the object.
 */
#include "platform/com/ComObject.h"

HRESULT CComObjectBase::Launch(CComObjectBase* object, IUnknown* outer, REFIID id, void** result)
{
    if (outer && id != IID_IUnknown) {
        delete object;
        return CLASS_E_NOAGGREGATION;
    }
    // Takes over the count of one that a new object starts with. Its release on return ends the
    // object if a step failed; otherwise the caller's reference keeps it.
    const ComPtr<IUnknown> firstReference(&object->m_inner, false);
    if (outer)
        object->m_outer = outer;
    const HRESULT constructed = object->FinalConstruct();
    return FAILED(constructed) ? constructed : object->m_inner.QueryInterface(id, result);
}

HRESULT CComObjectBase::OuterQueryInterface(REFIID id, void** result)
{
    return m_outer->QueryInterface(id, result);
}

HRESULT CComObjectBase::CInner::QueryInterface(REFIID id, void** result)
{
    if (!result)
        return E_POINTER;
    // Only an aggregate's owner may get the inner IUnknown; other interfaces delegate to the outer
    // object.
    const bool aggregated = m_object.m_outer != this;
    IUnknown* found = aggregated && id == IID_IUnknown ? this : m_object.FindInterface(id);
    *result = found;
    if (!found)
        return E_NOINTERFACE;
    // Called on the interface found, so in an aggregate the reference is counted by the outer
    // object, except for the inner IUnknown.
    found->AddRef();
    return S_OK;
}

ULONG CComObjectBase::CInner::Release()
{
    if (const ULONG left = --m_references)
        return left;
    // Far from zero, so that a reference taken and given back while the object ends does not end it again.
    m_references = 1u << 30;
    m_object.FinalRelease();
    delete &m_object;
    return 0;
}
