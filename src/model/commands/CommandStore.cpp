#include "model/commands/CommandStore.h"

#include "model/parameters/CommonServices.h"

namespace {

// Low command numbers would collide with the identifiers of methods and derived parameters.
uint32_t LookupId(int32_t number)
{
    constexpr int32_t kFirstUnshiftedNumber = 29999;
    constexpr int32_t kShift = 30000;
    return static_cast<uint32_t>(number < kFirstUnshiftedNumber ? number + kShift : number);
}

} // namespace

void CCommandStore::AddCommand(std::shared_ptr<CCommand> command, int32_t number)
{
    const std::scoped_lock lock(m_mutex);
    const auto [entry, newNumber] = m_commands.try_emplace(number);
    if (entry->second)
        return;
    // Asking the lookup makes it sort, so at start-up it is left to ignore a known name by itself. A temporary command
    // comes again and again, and must not make it grow.
    INameLookup& names = m_services.GetLookupService();
    if (newNumber || !names.HasName(command->GetName().Get()))
        names.AddName(LookupId(number), command->GetName());
    entry->second = std::move(command);
}

std::shared_ptr<CCommand> CCommandStore::GetCommand(int32_t number) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_commands.find(number);
    return found != m_commands.end() ? found->second : nullptr;
}

void CCommandStore::RemoveCommand(int32_t number)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_commands.find(number); found != m_commands.end())
        found->second = nullptr;
}
