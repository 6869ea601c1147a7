#include "platform/ole/EventSource.h"

#include "platform/com/ComObject.h"

// Made on demand and holding the source, which holds the listeners: there is no cycle to break.
class CEventSource::CPoint : public CComObject<IConnectionPoint>
{
public:
    explicit CPoint(CEventSource& source) : m_source(ShareComObject(&source)) {}

    STDMETHODIMP GetConnectionInterface(IID* events) override
    {
        if (!events)
            return E_POINTER;
        *events = m_source->EventInterface();
        return S_OK;
    }

    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override
    {
        return m_source->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container));
    }

    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override
    {
        if (!sink || !cookie)
            return E_POINTER;
        *cookie = 0;
        ComPtr<IDispatch> listener;
        if (FAILED(sink->QueryInterface(m_source->EventInterface(), reinterpret_cast<void**>(&listener))))
            return CONNECT_E_CANNOTCONNECT;
        return CatchAsResult([&] {
            *cookie = m_source->m_listeners.emplace(++m_source->m_lastCookie, listener).first->first;
            return S_OK;
        });
    }

    STDMETHODIMP Unadvise(DWORD cookie) override
    {
        return m_source->m_listeners.extract(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }

    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    const std::shared_ptr<CEventSource> m_source;
};

HRESULT CEventSource::FindConnectionPoint(REFIID events, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (events != EventInterface())
        return CONNECT_E_NOCONNECTION;
    return CatchAsResult([&] { return MakeComObject<CPoint>(*this)->QueryInterface(IID_PPV_ARGS(point)); });
}

void CEventSource::Fire(DISPID event, _variant_t argument)
{
    DISPPARAMS arguments{&argument, nullptr, argument.vt != VT_EMPTY, 0};
    for (const auto& [cookie, listener] : std::map(m_listeners))
        listener->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
}
