// The states of the FDT state machine, and sets of them for the permission tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

enum class EDtmState : uint32_t
{
    Up = 0,
    NewCreated = 1,
    NewEnabled = 2,
    ExistingCreated = 3,
    Running = 4,
    Configured = 5,
    GoingOffline = 6,
    Online = 7,
    GoingOnline = 8,
    Destroyed = 9,
    CommunicationSet = 10,
    Zombie = 11,
};

class StateSet
{
public:
    constexpr StateSet(std::initializer_list<EDtmState> states)
    {
        for (const EDtmState state : states)
            m_bits |= Bit(state);
    }

    constexpr bool Contains(EDtmState state) const { return (m_bits & Bit(state)) != 0; }

    friend constexpr StateSet operator|(StateSet left, StateSet right)
    {
        left.m_bits |= right.m_bits;
        return left;
    }

private:
    static constexpr uint32_t Bit(EDtmState state)
    {
        return state <= EDtmState::Zombie ? 1u << static_cast<uint32_t>(state) : 0u;
    }

    uint32_t m_bits = 0;
};

// The states in which the DTM holds a channel of the frame.
inline constexpr StateSet kCommunicationStates{EDtmState::CommunicationSet, EDtmState::GoingOnline, EDtmState::Online,
                                               EDtmState::GoingOffline};

constexpr bool IsCommunicationSetState(EDtmState state)
{
    return kCommunicationStates.Contains(state);
}

std::wstring_view GetStateName(EDtmState state);
bool IsTransitionAllowed(EDtmState from, EDtmState to);
