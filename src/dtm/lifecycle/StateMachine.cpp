#include "dtm/lifecycle/StateMachine.h"

#include "base/errors/Guard.h"
#include "base/system/IdGenerator.h"
#include "base/text/Format.h"

#include <vector>

uint32_t CStateTracker::Register(EDtmState to, IStateObserver& observer)
{
    return Add({std::nullopt, to, &observer});
}

uint32_t CStateTracker::RegisterTransition(EDtmState from, EDtmState to, IStateObserver& observer)
{
    return Add({from, to, &observer});
}

uint32_t CStateTracker::Add(const Registration& registration)
{
    const std::scoped_lock lock(m_mutex);
    return m_registrations.emplace(CIdGenerator::GetId(), registration).first->first;
}

void CStateTracker::Unregister(uint32_t id)
{
    const std::scoped_lock lock(m_mutex);
    m_registrations.erase(id);
}

void CStateTracker::RemoveAll()
{
    const std::scoped_lock lock(m_mutex);
    m_registrations.clear();
}

void CStateTracker::Notify(EDtmState from, EDtmState to, std::wstring_view argument) const
{
    std::vector<IStateObserver*> observers;
    {
        const std::scoped_lock lock(m_mutex);
        for (const auto& [id, registration] : m_registrations) {
            if (registration.to == to && registration.from.value_or(from) == from)
                observers.push_back(registration.observer);
        }
    }
    for (IStateObserver* observer : observers)
        GuardLog([&] { observer->OnStateChanged(from, to, argument); });
}

void CDTMStateMachine::SetState(EDtmState state, bool force, std::wstring_view argument)
{
    EDtmState previous = m_state;
    do {
        if (!force && !IsTransitionAllowed(previous, state)) {
            throw CBaseException(EError::InvalidStateTransition,
                                 Format(L"%s -> %s", GetStateName(previous), GetStateName(state)));
        }
    } while (!m_state.compare_exchange_weak(previous, state));

    if (previous != state)
        m_tracker.Notify(previous, state, argument);
}
