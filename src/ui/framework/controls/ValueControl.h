// The base of the controls that show a value: a label, a state icon and, to their right, the editor of the derived
// class. It keeps the state of the value and reports the user's changes. Thread of the control.
#pragma once

#include "ui/framework/controls/FdtControlBase.h"
#include "ui/framework/validators/IValidator.h"

// A view shows the highest status of its controls.
enum class EAlertStatus
{
    Normal = 0,
    Modified = 1,
    Invalid = 4,
    Refreshing = 5,
    NotAvailable = 6,
};

class CValueControl : public CFdtControlBase
{
public:
    void SetLabel(const std::wstring& label) override { SetText(m_label.Hwnd(), label); }
    // Raises no event. A bad attribute throws, and what was applied before it stays.
    void SetControlData(const CXMLNode& data) override;
    int GetAlertStatus() const override { return static_cast<int>(m_status); }
    void UpdateEnabledState() override;

    // Takes effect in Create. Fewer than two lines change nothing.
    void SetLabelLines(int lines);

    // The label and the icon are never disabled.
    virtual void EnableEditor(bool enable) = 0;
    // From now on UpdateEnabledState leaves the editor as it is.
    void SetAlwaysDisabled(bool disabled) { m_alwaysDisabled = disabled; }

    void SetValidator(std::unique_ptr<IValidator> validator) { m_validator = std::move(validator); }
    // Takes the validator that a description or ControlData element gives, or none.
    void ReadValidator(const CXMLNode& element);
    // Without a validator every value is valid.
    bool Validate() { return !m_validator || m_validator->Validate(GetValueText()); }
    std::wstring GetValidationError() const { return m_validator ? m_validator->GetErrorMessage() : L""; }

    bool IsAvailable() const { return m_available; }
    bool IsModified() const { return m_modified; }
    const std::optional<std::wstring>& GetSemanticError() const { return m_semanticError; }

protected:
    using CFdtControlBase::CFdtControlBase;

    // Between the icon and the editor, the editor and the unit, and two buttons.
    static constexpr int kGap = 10;

    virtual void ApplyControlData(const CXMLNode& data) = 0;
    // What the validator sees.
    virtual std::wstring GetValueText() const = 0;
    std::vector<HWND> GetWindows() const override { return {m_label.Hwnd(), m_icon.Hwnd()}; }

    // Returns the rectangle for the editor.
    RECT CreateLabelAndIcon();
    void AttachLabelAndIcon(HWND label, HWND icon);
    HWND LabelWindow() const { return m_label.Hwnd(); }

    // An absent attribute resets the state. A control that never reads a state never shows it.
    void ReadAvailable(const CXMLNode& data);
    void ReadModified(const CXMLNode& data);
    void ReadRefreshing(const CXMLNode& data);
    void ReadSemanticError(const CXMLNode& data, std::wstring_view attribute = L"./@semanticError");

    bool CanReport() const { return Context().controller && !m_applyingData; }
    // Tells the edit model of the user's change and shows its verdict. The control may be gone afterwards.
    void Report(CUIEventBase& event);
    // Shows the state after something that the user did; ControlData shows it once, at its end.
    void UpdateState();

private:
    static constexpr int kLabelHeight = 32;

    EAlertStatus FindStatus();
    void ShowState();

    CWindow m_label;
    CWindow m_icon;
    int m_labelHeight = kLabelHeight;
    std::unique_ptr<IValidator> m_validator;
    std::optional<std::wstring> m_semanticError;
    EAlertStatus m_status = EAlertStatus::Normal;
    bool m_available = true;
    bool m_modified = false;
    bool m_refreshing = false;
    bool m_alwaysDisabled = false;
    bool m_applyingData = false;
};
