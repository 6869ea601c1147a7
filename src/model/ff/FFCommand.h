// One FMS Read or FMS Write. It has exactly one transaction, and its name is its number in decimal. It is filled by one
// thread and only read afterwards.
#pragma once

#include "model/commands/Command.h"

#include <optional>

class CFFCommand : public CCommand
{
public:
    // Sub-index 0 stands for the whole object; the request then carries none.
    CFFCommand(int32_t number, std::wstring vfdTag, uint16_t objectIndex, ECommandAccess access, uint8_t subIndex = 0);

    int32_t GetNumber() const { return m_number; }
    const std::wstring& GetVfdTag() const { return m_vfdTag; }
    uint16_t GetObjectIndex() const { return m_objectIndex; }
    uint8_t GetSubIndex() const { return m_subIndex; }
    std::optional<uint32_t> GetRequestSubIndex() const
    {
        return m_subIndex ? std::optional<uint32_t>(m_subIndex) : std::nullopt;
    }
    ECommandAccess GetAccess() const { return m_access; }

    // The values that travel, in wire order: in the reply of a read, in the request of a write.
    void AddItem(ParameterId id);
    std::span<const CTransactionItem> GetItems() const;

private:
    std::wstring m_vfdTag;
    int32_t m_number;
    uint16_t m_objectIndex;
    uint8_t m_subIndex;
    ECommandAccess m_access;
};
