/*
 * Connects a handler to a COM object's events through its connection point, and finds the object's
 * default event interface when asked. The connection owns the handler, while the source holds a
 * sink with a weak reference to it. An event travels from the source to the sink's Invoke and on
 * to the handler, with the arguments wrapped in CEventArguments. After the connection ends, a sink
 * that is still held ignores what it receives.
 */
#include "platform/ole/EventConnection.h"

#include "platform/com/ComObject.h"
#include "platform/ole/PlainDispatch.h"

namespace {

// The source may hold the sink for longer than the connection lives, so the sink does not own the handler.
class CEventSink : public CComObject<CPlainDispatch>
{
public:
    CEventSink(REFIID events, std::weak_ptr<CEventConnection::Handler> handler)
        : m_events(events), m_handler(std::move(handler))
    {}

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return CatchAsResult([&] {
            const DISPPARAMS none{};
            // The lock keeps the handler alive through the call, even if the handler destroys its
            // own connection. Null arguments are passed on as an empty list.
            if (const auto handler = m_handler.lock())
                (*handler)(event, CEventArguments(arguments ? *arguments : none));
            return S_OK;
        });
    }

protected:
    // The source asks the sink for the event interface itself. Events arrive through IDispatch, so
    // the sink can answer to that identifier with its own pointer.
    IUnknown* FindInterface(REFIID id) override { return id == m_events ? this : CComObject::FindInterface(id); }

private:
    const IID m_events;
    const std::weak_ptr<CEventConnection::Handler> m_handler;
};

TYPEATTR AttributesOf(ITypeInfo& type)
{
    TYPEATTR* held = nullptr;
    CheckResult(type.GetTypeAttr(&held));
    // The copy is good for plain fields such as guid and cImplTypes; pointers within it must not
    // be followed after the release.
    const TYPEATTR attributes = *held;
    type.ReleaseTypeAttr(held);
    return attributes;
}

ComPtr<ITypeInfo> ClassInfoOf(const ComPtr<IUnknown>& object)
{
    ComPtr<ITypeInfo> info;
    if (const ComPtr<IProvideClassInfo> provider{object}) {
        CheckResult(provider->GetClassInfo(&info));
        return info;
    }
    // Without IProvideClassInfo, the way leads from the object's dispatch interface to the type
    // library that contains it, and there to the class with the object's CLSID.
    CLSID id{};
    ComPtr<ITypeLib> library;
    UINT index = 0;
    CheckResult(ComPtr<IPersist>(object)->GetClassID(&id));
    CheckResult(ComPtr<IDispatch>(object)->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info));
    CheckResult(info->GetContainingTypeLib(&library, &index));
    CheckResult(library->GetTypeInfoOfGuid(id, &info));
    return info;
}

} // namespace

VARIANT& CEventArguments::At(UINT index) const
{
    if (index >= m_arguments.cArgs)
        throw _com_error(DISP_E_BADPARAMCOUNT);
    // Automation stores arguments last to first: of three, index 0 is rgvarg[2] and index 2 is
    // rgvarg[0].
    return m_arguments.rgvarg[m_arguments.cArgs - 1 - index];
}

_variant_t CEventArguments::Value(UINT index) const
{
    _variant_t value;
    // Follows a reference to its value, so an argument passed as VT_BYREF | VT_I4 comes out as a
    // plain VT_I4.
    CheckResult(VariantCopyInd(&value, &At(index)));
    return value;
}

CEventConnection::CEventConnection(const ComPtr<IUnknown>& source, REFIID events, Handler handler)
    : m_handler(std::make_shared<Handler>(std::move(handler)))
{
    CheckResult(ComPtr<IConnectionPointContainer>(source)->FindConnectionPoint(events, &m_point));
    // If this throws, the destructor does not run, so Unadvise is not called without a valid
    // cookie.
    CheckResult(m_point->Advise(MakeComObject<CEventSink>(events, m_handler).get(), &m_cookie));
}

CEventConnection::~CEventConnection()
{
    m_point->Unadvise(m_cookie);
}

IID CEventConnection::DefaultEvents(const ComPtr<IUnknown>& source)
{
    IID events{};
    const ComPtr<IProvideClassInfo2> provider(source);
    // The short way, for objects that name their default source directly; the others have their
    // class description searched.
    if (provider && SUCCEEDED(provider->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events)))
        return events;

    constexpr int kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    const ComPtr<ITypeInfo> coclass = ClassInfoOf(source);
    for (UINT index = 0; index < AttributesOf(*coclass).cImplTypes; ++index) {
        int flags = 0;
        CheckResult(coclass->GetImplTypeFlags(index, &flags));
        // Both flags are needed: the default flag alone marks the default incoming interface, and
        // the source flag alone a further event interface.
        if ((flags & kDefaultSource) != kDefaultSource)
            continue;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> info;
        CheckResult(coclass->GetRefTypeOfImplType(index, &reference));
        CheckResult(coclass->GetRefTypeInfo(reference, &info));
        return AttributesOf(*info).guid;
    }
    throw _com_error(CONNECT_E_NOCONNECTION);
}
