// A bit mask whose check boxes each stand for one bit, given by its number. Thread of the control.
#pragma once

#include "ui/framework/controls/BitLists.h"
#include "ui/framework/controls/BitMaskControl.h"

class CFdtBitEnumControl : public CBitMaskControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtBitEnumControl";

    CFdtBitEnumControl(int controlId, const ControlContext& context) : CBitMaskControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }

    // Before Create or AttachToDialog.
    void SetBitEntries(const CBitEntryCollection& entries)
    {
        constexpr uint32_t kBitCount = 32;
        std::vector<Item> items;
        for (const auto& [label, bit, window] : entries)
            items.push_back({label, 1u << static_cast<uint32_t>(bit) % kBitCount, window, bit < 0});
        SetItems(std::move(items));
    }
};
