// The DTM's current state, and the observers of its changes. Any thread may call both classes.
#pragma once

#include "dtm/lifecycle/IStateObserver.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

class CStateTracker
{
public:
    // Both return the identifier of the registration. The observer must outlive it.
    uint32_t Register(EDtmState to, IStateObserver& observer);
    uint32_t RegisterTransition(EDtmState from, EDtmState to, IStateObserver& observer);
    void Unregister(uint32_t id);
    void RemoveAll();

    // Calls the observers in the order of registration. One that throws is logged and stops no other.
    void Notify(EDtmState from, EDtmState to, std::wstring_view argument) const;

private:
    struct Registration
    {
        std::optional<EDtmState> from;
        EDtmState to;
        IStateObserver* observer;
    };

    uint32_t Add(const Registration& registration);

    mutable std::mutex m_mutex;
    std::map<uint32_t, Registration> m_registrations;
};

class CDTMStateMachine
{
public:
    EDtmState GetState() const { return m_state; }
    // Raises InvalidStateTransition unless the change is allowed or forced. Observers run before this returns.
    void SetState(EDtmState state, bool force = false, std::wstring_view argument = {});

    CStateTracker& GetStateTracker() { return m_tracker; }

private:
    std::atomic<EDtmState> m_state = EDtmState::Up;
    CStateTracker m_tracker;
};
