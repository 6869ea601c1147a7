// A list of consecutively numbered read and write commands, each with the parameter or record that selects it.
// One thread fills it; after that any thread may register it, with any number of device models.
#pragma once

#include "device/description/ParameterRow.h"
#include "model/ff/FFCommand.h"

#include <memory>

class CCommandAssembler;
class CCommandSelector;

class CCommandTable
{
public:
    explicit CCommandTable(std::wstring vfdTag) : m_vfdTag(std::move(vfdTag)) {}

    void SetNextNumber(int32_t number) { m_nextNumber = number; }

    // Sub-index 0 is the whole object.
    void Add(ParameterId key, uint16_t odIndex, ECommandAccess access, uint8_t subIndex,
             const std::vector<ParameterId>& items);

    // The read of the object, its write if it has one, and then the write (if any) and the read of each member.
    void AddObject(const ObjectRow& object, uint32_t block, uint16_t odIndex);

    void Register(CCommandAssembler& assembler, CCommandSelector& selector) const;

private:
    struct Entry
    {
        ParameterId key;
        std::shared_ptr<CFFCommand> command;
    };

    std::wstring m_vfdTag;
    int32_t m_nextNumber = 0;
    std::vector<Entry> m_entries;
};
