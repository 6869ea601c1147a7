// Tells the frame and the user interfaces when the DTM's connection to the device comes and goes. It runs on the
// thread that changes the state.
#pragma once

#include "dtm/lifecycle/IDtmContext.h"
#include "dtm/lifecycle/StateMachine.h"

class COnlineStateObserver : public IStateObserver
{
public:
    explicit COnlineStateObserver(IDtmContext& dtm) : m_dtm(dtm) {}

    void Initialize(CStateTracker& tracker);
    void OnStateChanged(EDtmState previous, EDtmState current, std::wstring_view argument) override;

private:
    HRESULT UseIDtmEvents(EDtmState previous, EDtmState current) const;
    HRESULT UseIDtmEvents2(EDtmState previous, EDtmState current, std::wstring_view argument) const;

    IDtmContext& m_dtm;
};
