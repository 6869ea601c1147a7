// One entry for the frame's audit trail, to be sent with IDTMNotification::SignalAuditTrailEvent.
#pragma once

#include <string>
#include <string_view>

class CAuditTrailEvent
{
public:
    // Something was carried out.
    void InitFunctionEvent(std::wstring_view display);
    // A variable was changed; the values are given as they are displayed.
    void InitVariableEvent(std::wstring_view name, std::wstring_view oldDisplay, std::wstring_view newDisplay);

    // The validated document. Raises "Class is not initialized" before either of the above.
    std::wstring GetXML() const;

private:
    std::wstring m_document;
};
