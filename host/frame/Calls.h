// Calls a COM method with texts in place of BSTRs, and returns its last argument. A failed HRESULT is thrown.
//
//     bool accepted = CallForFlag(dtm, &IDtm::Config, userInformation);
//     std::wstring document = CallForText(dtm, &IDtmParameter::GetParameters, L"FDT");
#pragma once

#include "platform/com/ComPtr.h"

#include <type_traits>

namespace host {

// The object is queried for the interface that the method belongs to.
template <class I, class... Parameters, class... Arguments>
void Call(IUnknown* object, HRESULT (STDMETHODCALLTYPE I::*method)(Parameters...), const Arguments&... arguments)
{
    const auto pass = []<class Argument>(const Argument& argument) {
        if constexpr (std::is_convertible_v<Argument, std::wstring_view> && !std::is_null_pointer_v<Argument>)
            return ToBstr(argument);
        else
            return argument;
    };
    const ComPtr<I> target(object);
    CheckResult(((*target).*method)(pass(arguments)...));
}

template <class Method>
bool CallForFlag(IUnknown* object, Method method, const auto&... arguments)
{
    VARIANT_BOOL flag = VARIANT_FALSE;
    Call(object, method, arguments..., &flag);
    return flag == VARIANT_TRUE;
}

template <class Method>
std::wstring CallForText(IUnknown* object, Method method, const auto&... arguments)
{
    CBstr text;
    Call(object, method, arguments..., text.Out());
    return text.Text();
}

} // namespace host
