// The base of the value controls whose editor is one field, perhaps followed by a unit: text, combo box and IP address.
// Thread of the control.
#pragma once

#include "ui/framework/controls/ValueControl.h"

class CFieldControl : public CValueControl
{
public:
    void EnableEditor(bool enable) override { EnableWindow(Hwnd(), enable); }

    // The window of the field.
    HWND Hwnd() const { return m_field.Hwnd(); }
    void SetUnit(const std::wstring& unit) { SetText(m_unit.Hwnd(), unit); }
    // A hidden control keeps its place in the layout.
    void Show(bool visible);

    // Takes the place of Create. A field that is disabled now stays so. False when the field is no window.
    virtual bool AttachToWindows(HWND label, HWND icon, HWND field, HWND unit);

protected:
    CFieldControl(int controlId, const ControlContext& context) : CValueControl(controlId, context, kFieldSize) {}

    std::vector<HWND> GetWindows() const override;
    std::wstring GetValueText() const override { return WindowText(Hwnd()); }

    // Both do nothing for an attached control.
    void CreateRow(const wchar_t* fieldClass, DWORD fieldStyle);
    void CreateUnit();

    // Availability, semantic error, unit, label, tooltip and whether the value is refreshed.
    void ReadRow(const CXMLNode& data);
    void ReadVisible(const CXMLNode& data);

    const CWindow& Field() const { return m_field; }

private:
    static constexpr SIZE kFieldSize{150, 24};

    CControlWindow m_field{*this};
    CWindow m_unit;
};
