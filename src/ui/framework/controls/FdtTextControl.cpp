#include "ui/framework/controls/FdtTextControl.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "platform/window/EditCommands.h"

void CFdtTextControl::Create()
{
    CreateRow(WC_EDITW, ES_AUTOHSCROLL);
    CreateUnit();
    ApplyStringLength();
}

bool CFdtTextControl::AttachToWindows(HWND label, HWND icon, HWND field, HWND unit)
{
    if (!CFieldControl::AttachToWindows(label, icon, field, unit))
        return false;
    if (WindowStyle(field) & ES_READONLY)
        SetAlwaysDisabled(true);
    ModifyStyle(field, 0, ES_AUTOHSCROLL);
    ApplyStringLength();
    return true;
}

void CFdtTextControl::SetControlData(const CXMLNode& data)
{
    Guard([&] { CFieldControl::SetControlData(data); }, [] {});
}

void CFdtTextControl::ApplyControlData(const CXMLNode& data)
{
    ReadValidator(data);
    // This drops an edit that was not sent yet.
    if (const auto value = data.SelectText(L"./@value")) {
        SetText(Hwnd(), *value);
        Field().Send(EM_SETMODIFY, FALSE);
    }
    ReadRow(data);
    ReadEnabled(data);
    ReadModified(data);
    if (const auto length = data.SelectText(L"./@stringLength"))
        SetStringLength(CConversions::to_long(*length));
    ReadVisible(data);
}

void CFdtTextControl::SetStringLength(int length)
{
    if (length < 0)
        return;
    m_stringLength = length;
    ApplyStringLength();
}

void CFdtTextControl::ApplyStringLength()
{
    if (!m_stringLength)
        return;
    const size_t limit = *m_stringLength;
    Field().Send(EM_LIMITTEXT, limit);
    if (const std::wstring text = GetValueText(); text.size() > limit) {
        SetText(Hwnd(), text.substr(0, limit));
        Field().Send(EM_SETSEL, limit, static_cast<LPARAM>(limit));
        Field().Send(EM_SCROLLCARET);
    }
}

// The field's modify flag makes sure that a change is sent once.
void CFdtTextControl::SendValue()
{
    if (!CanReport() || !Field().Send(EM_GETMODIFY))
        return UpdateState();
    Field().Send(EM_SETMODIFY, FALSE);
    CTextDataSetEvent event({Source(), GetValueText(), Validate()});
    Report(event);
}

MessageResult CFdtTextControl::OnMessage(const Message& message)
{
    if (message.IsReflectedCommand(EN_CHANGE)) {
        UpdateState();
        return 0;
    }
    switch (message.id) {
    case WM_KEYUP:
        if (message.wParam == VK_RETURN)
            SendValue();
        return 0;
    case WM_KILLFOCUS:
        SendValue();
        return kNotHandled;
    default:
        return HandleEditCommand(Hwnd(), message);
    }
}
