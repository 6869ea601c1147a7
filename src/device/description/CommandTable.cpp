/*
 * Turns described objects into numbered commands and hands them to a device model. AddObject
 * expands an object into Add calls, and each Add takes the next number, so the order of calls
 * fixes the numbering. Register passes on the same shared command objects each time and leaves the
 * table unchanged.
 */
#include "device/description/CommandTable.h"

#include "model/commands/CommandAssembler.h"
#include "model/commands/CommandSelector.h"

namespace {

// A record can be written as a whole even if none of its members can be written alone.
bool HasWholeWrite(const ObjectRow& object)
{
    if (object.IsRecord())
        return object.kind != EObjectKind::BlockRecord;
    // The last row decides for an object that is no record, so its rows must not be empty.
    return object.rows.back().access == ERowAccess::ReadWrite;
}

} // namespace

void CCommandTable::Add(ParameterId key, uint16_t odIndex, ECommandAccess access, uint8_t subIndex,
                        const std::vector<ParameterId>& items)
{
    auto command = std::make_shared<CFFCommand>(m_nextNumber++, m_vfdTag, odIndex, access, subIndex);
    for (ParameterId item : items)
        command->AddItem(item);
    m_entries.push_back({key, std::move(command)});
}

void CCommandTable::AddObject(const ObjectRow& object, uint32_t block, uint16_t odIndex)
{
    const ParameterId whole{block, object.index};
    const std::vector<ParameterId> items = object.GetItems(block);
    Add(whole, odIndex, ECommandAccess::Read, 0, items);
    if (HasWholeWrite(object))
        Add(whole, odIndex, ECommandAccess::Write, 0, items);
    if (!object.IsRecord())
        return;

    // Items and rows run in parallel. A record with three members, two of them writable, takes 2 +
    // 2 + 3 = 7 numbers if it has a whole write.
    for (size_t row = 0; row < items.size(); ++row) {
        const ParameterId member = items[row];
        const auto subIndex = static_cast<uint8_t>(member.Member());
        if (object.rows[row].access == ERowAccess::ReadWrite)
            Add(member, odIndex, ECommandAccess::Write, subIndex, {member});
        Add(member, odIndex, ECommandAccess::Read, subIndex, {member});
    }
}

void CCommandTable::Register(CCommandAssembler& assembler, CCommandSelector& selector) const
{
    for (const auto& [key, command] : m_entries) {
        selector.AddCommandForParameter(key, CCommandIdentifier(command->GetNumber()), command->GetAccess());
        assembler.AddCommand(command, command->GetNumber());
    }
}
