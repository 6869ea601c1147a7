// What the files of this folder share in talking to MSXML 3. Not for use outside it.
#pragma once

#include "platform/Windows.h"
#include "platform/com/ComPtr.h"

#include <msxml2.h>

#include <string>

// Calls a getter of a text. A text that is missing, or that this MSXML cannot give, is empty.
template <class Interface, class Getter>
std::wstring ReadDomText(const ComPtr<Interface>& object, Getter getter)
{
    CBstr text;
    const HRESULT result = ((*object).*getter)(text.Out());
    if (result != E_NOTIMPL)
        CheckResult(result);
    return text.Text();
}
