/*
 * Holds the state machine as a table with one row per state, from which both the names and the
 * permitted transitions are read.
 */
#include "dtm/lifecycle/DtmState.h"

#include <iterator>

namespace {

using enum EDtmState;

// Successors are the states that may directly follow. Configured, for example, may go to
// CommunicationSet but not straight to Online.
struct StateRow
{
    std::wstring_view name;
    StateSet successors;
};

// In the order of EDtmState.
constexpr StateRow kStates[] = {
    {L"Up", {NewCreated, ExistingCreated}},
    {L"NewCreated", {NewEnabled}},
    {L"NewEnabled", {Running, Zombie}},
    {L"ExistingCreated", {Running}},
    {L"Running", {Configured}},
    {L"Configured", {Destroyed, CommunicationSet, Zombie}},
    {L"GoingOffline", {Online, CommunicationSet}},
    {L"Online", {GoingOffline, CommunicationSet}},
    {L"GoingOnline", {Online, CommunicationSet}},
    {L"Destroyed", {Zombie}},
    {L"CommunicationSet", {Configured, GoingOnline}},
    {L"Zombie", {NewCreated, ExistingCreated}},
};

const StateRow* FindRow(EDtmState state)
{
    // The enumeration value is the row index. A number beyond the table, such as 12, gives null,
    // which callers treat as an unknown name or a forbidden transition.
    const auto index = static_cast<size_t>(state);
    return index < std::size(kStates) ? &kStates[index] : nullptr;
}

} // namespace

std::wstring_view GetStateName(EDtmState state)
{
    const StateRow* row = FindRow(state);
    return row ? row->name : L"?Unknown State?";
}

bool IsTransitionAllowed(EDtmState from, EDtmState to)
{
    const StateRow* row = FindRow(from);
    return row && row->successors.Contains(to);
}
