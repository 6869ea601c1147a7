#include "ui/filebrowser/FileControls.h"

CLateBound::CLateBound(const ComPtr<IUnknown>& object, REFIID id)
{
    if (object)
        object->QueryInterface(id, reinterpret_cast<void**>(&m_object));
}

_variant_t CLateBound::Invoke(DISPID member, WORD how, _variant_t argument) const
{
    const bool writes = how & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{&argument, writes ? &newValue : nullptr, argument.vt != VT_EMPTY, writes};
    _variant_t result;
    CheckResult(m_object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, how, &arguments, writes ? nullptr : &result,
                                 nullptr, nullptr));
    return result;
}
