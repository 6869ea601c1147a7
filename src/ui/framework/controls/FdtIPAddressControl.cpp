#include "ui/framework/controls/FdtIPAddressControl.h"

#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "ui/framework/GlobalUtilities.h"

#include <climits>

namespace {

// 0 for anything but four bytes.
uint32_t ParseAddress(std::wstring_view text)
{
    const std::vector<std::wstring> fields = CStringUtilities::Split(text, L".");
    if (fields.size() != sizeof(uint32_t))
        return 0;
    uint32_t address = 0;
    for (const std::wstring& field : fields) {
        const std::optional<uint8_t> byte = TryParseNumber<uint8_t>(field);
        if (!byte)
            return 0;
        address = address << CHAR_BIT | *byte;
    }
    return address;
}

} // namespace

void CFdtIPAddressControl::ApplyControlData(const CXMLNode& data)
{
    ReadRow(data);
    ReadModified(data);
    Field().Send(IPM_SETADDRESS, 0, ParseAddress(CGlobalUtilities::GetNodeValue(data, L"./@value")));
    // Read back, or a value in another spelling would pass for the user's change.
    m_knownValue = GetValueText();
    ReadEnabled(data);
    ReadVisible(data);
}

std::wstring CFdtIPAddressControl::GetValueText() const
{
    DWORD address = 0;
    Field().Send(IPM_GETADDRESS, 0, &address);
    return CConversions::to_ip_address_string(address);
}

MessageResult CFdtIPAddressControl::OnMessage(const Message& message)
{
    if (message.IsCommand(EN_KILLFOCUS))
        OnKillFocus();
    return kNotHandled;
}

void CFdtIPAddressControl::OnKillFocus()
{
    const std::wstring value = GetValueText();
    if (value == m_knownValue || IsChild(Hwnd(), GetFocus()))
        return;
    if (CanReport())
        m_knownValue = value;
    CTextDataSetEvent event({Source(), value, true});
    Report(event);
}
