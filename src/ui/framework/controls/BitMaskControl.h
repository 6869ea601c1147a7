// A 32-bit mask as a column of check boxes. A box is checked when all its bits are set, and a click changes those bits
// and sends the whole mask. The two derived controls differ in how they name the bits. Thread of the control.
#pragma once

#include "ui/framework/controls/ButtonColumnControl.h"

class CBitMaskControl : public CButtonColumnControl
{
public:
    void Create() override;
    // Takes the place of Create, for items that name the check boxes of a dialog.
    void AttachToDialog(HWND label, HWND icon);

    uint32_t GetValue() const { return m_value; }
    // The other boxes keep their marks, also those that share the bits, until the next ControlData.
    void OnBitChanged(uint32_t bits, bool checked);

protected:
    struct Item
    {
        std::wstring label;
        uint32_t bits;
        HWND window;
        bool ignoresClicks = false;
    };

    using CButtonColumnControl::CButtonColumnControl;

    // The boxes of earlier items go with them.
    void SetItems(std::vector<Item> items);

private:
    void ApplyControlData(const CXMLNode& data) override;
    std::wstring GetValueText() const override { return std::to_wstring(m_value); }
    void OnButtonClicked(size_t index, bool checked) override;
    void SetValue(uint32_t value);

    std::vector<Item> m_items;
    uint32_t m_value = 0;
};
