// A bit mask whose check boxes each stand for a mask of their own. Thread of the control.
#pragma once

#include "ui/framework/controls/BitLists.h"
#include "ui/framework/controls/BitMaskControl.h"

class CFdtBitEnumeratedControl : public CBitMaskControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtBitEnumeratedControl";

    CFdtBitEnumeratedControl(int controlId, const ControlContext& context) : CBitMaskControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }

    // Before Create or AttachToDialog. The tooltips of the enumerators are not shown.
    void SetBitEnumerators(const CBitEnumeratorList& enumerators)
    {
        std::vector<Item> items;
        for (const CBitEnumerator& enumerator : enumerators)
            items.push_back({enumerator.label, enumerator.value, enumerator.window});
        SetItems(std::move(items));
    }
};
