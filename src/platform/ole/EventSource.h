// An entry of a CComObject's list for an object that fires the events of one dispatch interface. Single-threaded
// apartment.
#pragma once

#include "platform/com/ComPtr.h"

#include <map>

class CEventSource : public IConnectionPointContainer
{
public:
    using Interface = IConnectionPointContainer;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override;

protected:
    virtual const IID& EventInterface() const = 0;

    // An empty argument stands for none. A listener may connect and disconnect meanwhile; its failure is its own.
    void Fire(DISPID event, _variant_t argument = {});

private:
    class CPoint;

    std::map<DWORD, ComPtr<IDispatch>> m_listeners;
    DWORD m_lastCookie = 0;
};
