// What the parts of COleControl share.
#pragma once

#include "interfaces/TypeLibrary.h"
#include "platform/com/ComPtr.h"
#include "platform/window/Gdi.h"

#include <type_traits>

struct OleControlClass
{
    CLSID id;
    TypeLibrary library;
    IID events = {}; // the default source interface, if there is one
};

class COleControlState
{
protected:
    template <class T>
    static HRESULT Answer(T* result, const std::type_identity_t<T>& value)
    {
        if (!result)
            return E_POINTER;
        *result = value;
        return S_OK;
    }

    OleControlClass m_class{};
    SIZEL m_extent{};
    UniqueBrush m_background; // in the container's colour, if it names one
};
