/*
 * Keeps a 32-bit value and a column of check boxes in step. The items are stored first, then
 * Create or AttachToDialog makes a button for each in the same order, so that an index means the
 * same item in both lists. ControlData sets the value and the marks, and a click comes back
 * through OnButtonClicked and OnBitChanged, which reports the new mask.
 */
#include "ui/framework/controls/BitMaskControl.h"

#include "base/text/Conversions.h"

void CBitMaskControl::SetItems(std::vector<Item> items)
{
    RemoveButtons();
    m_items = std::move(items);
}

void CBitMaskControl::Create()
{
    RemoveButtons();
    const RECT first = CreateLabelAndIcon();
    for (const Item& item : m_items)
        CreateButton(first, item.label, WS_TABSTOP | BS_AUTOCHECKBOX);
}

void CBitMaskControl::AttachToDialog(HWND label, HWND icon)
{
    RemoveButtons();
    AttachLabelAndIcon(label, icon);
    for (const Item& item : m_items)
        AttachButton(item.window);
}

void CBitMaskControl::ApplyControlData(const CXMLNode& data)
{
    ReadValidator(data);
    ReadToolTip(data, LabelWindow());
    ReadLabel(data);
    ReadAvailable(data);
    // Without a value attribute an available control keeps its present mask.
    if (!IsAvailable())
        SetValue(0);
    else if (const auto value = data.SelectText(L"./@value"))
        SetValue(CConversions::to_ulong(*value));
    ReadSemanticError(data, L"./@inconsistentFlag");
    ReadEnabled(data);
    ReadModified(data);
}

void CBitMaskControl::SetValue(uint32_t value)
{
    m_value = value;
    // With the value 5, an item of bits 4 is checked and one of bits 6 is not, since 5 & 6 is 4.
    for (size_t index = 0; index < m_items.size(); ++index)
        SetCheck(index, (value & m_items[index].bits) == m_items[index].bits);
}

void CBitMaskControl::OnButtonClicked(size_t index, bool checked)
{
    if (!m_items[index].ignoresClicks)
        OnBitChanged(m_items[index].bits, checked);
}

void CBitMaskControl::OnBitChanged(uint32_t bits, bool checked)
{
    // From the value 5, bits 6 give 7 when checked and 1 when unchecked.
    const uint32_t value = checked ? m_value | bits : m_value & ~bits;
    if (value == m_value)
        return UpdateState();
    // Stored before the event is built, so that GetValueText already gives the new mask.
    m_value = value;
    CBitEnumSetEvent event({Source(), value, Validate()});
    Report(event);
}
