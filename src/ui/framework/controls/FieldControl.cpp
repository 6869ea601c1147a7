#include "ui/framework/controls/FieldControl.h"

#include "base/text/Conversions.h"
#include "ui/framework/GlobalUtilities.h"

std::vector<HWND> CFieldControl::GetWindows() const
{
    std::vector<HWND> windows = CValueControl::GetWindows();
    windows.insert(windows.end(), {m_field.Hwnd(), m_unit.Hwnd()});
    return windows;
}

void CFieldControl::CreateRow(const wchar_t* fieldClass, DWORD fieldStyle)
{
    if (!IsAttached())
        CreateChild(m_field, fieldClass, kChildStyle | WS_TABSTOP | fieldStyle, CreateLabelAndIcon(), WS_EX_CLIENTEDGE);
}

void CFieldControl::CreateUnit()
{
    constexpr SIZE kUnitSize{50, 24};
    if (!IsAttached())
        CreateChild(m_unit, WC_STATICW, kChildStyle,
                    RectAt(RectInParent(Hwnd()).right + kGap, 0, kUnitSize.cx, kUnitSize.cy));
}

bool CFieldControl::AttachToWindows(HWND label, HWND icon, HWND field, HWND unit)
{
    AttachLabelAndIcon(label, icon);
    m_unit.Subclass(unit);
    if (!m_field.Subclass(field))
        return false;
    if (!IsWindowEnabled(field))
        SetAlwaysDisabled(true);
    return true;
}

void CFieldControl::Show(bool visible)
{
    for (const HWND window : GetWindows())
        ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

void CFieldControl::ReadRow(const CXMLNode& data)
{
    ReadAvailable(data);
    ReadSemanticError(data);
    if (const auto unit = data.SelectText(L"./@unit"))
        SetUnit(*unit);
    ReadLabel(data);
    ReadToolTip(data, Hwnd());
    ReadRefreshing(data);
}

void CFieldControl::ReadVisible(const CXMLNode& data)
{
    Show(CConversions::to_bool(CGlobalUtilities::GetNodeValue(data, L"./@visible", L"1")));
}
