// The named items of a DTM, such as its version or the path of its logo. Thread of the control.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"

// Any value as text. Throws _com_error for one that has no text form.
inline std::wstring VariantText(const VARIANT& value)
{
    _variant_t text;
    CheckResult(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR));
    return ToText(text.bstrVal);
}

// Empty without the services, and for an item that the DTM lacks or that has no text form.
inline std::wstring GetDtmItem(const ComPtr<IDTMBaseServices>& services, std::wstring_view key)
{
    _variant_t value;
    if (!services || FAILED(services->GetItem(ToBstr(key), &value)) ||
        FAILED(VariantChangeType(&value, &value, 0, VT_BSTR)))
        return {};
    return ToText(value.bstrVal);
}
