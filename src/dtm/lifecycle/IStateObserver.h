// Hears of changes of the DTM's state, on the thread that made the change and with no lock held.
#pragma once

#include "dtm/lifecycle/DtmState.h"

class IStateObserver
{
public:
    virtual ~IStateObserver() = default;

    // `argument` is the communication-error document of an aborted connection, and otherwise empty.
    virtual void OnStateChanged(EDtmState previous, EDtmState current, std::wstring_view argument) = 0;
};
