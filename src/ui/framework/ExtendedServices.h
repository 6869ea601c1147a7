// Two interfaces that a DTM may offer in place of IDTMBaseServices. Ours does not. Only the methods that a user
// interface calls are known; the others hold their places in the table.
#pragma once

#include "interfaces/Interfaces.h"

struct IDtmServiceMarker : IDispatch
{
    STDMETHOD(RegisterUI)
    (BSTR progId, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL lock, VARIANT_BOOL* result) = 0;
    STDMETHOD(UnregisterUI)(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result) = 0;
};
__CRT_UUID_DECL(IDtmServiceMarker, 0xEB452898, 0x962E, 0x4299, 0xBF, 0xC4, 0x98, 0xF4, 0xC2, 0x58, 0xDF, 0x3D)

struct IDtmUIServiceAccess : IDispatch
{
    STDMETHOD(Reserved7)() = 0;
    STDMETHOD(Reserved8)() = 0;
    STDMETHOD(Reserved9)() = 0;
    STDMETHOD(GetLanguageText)(BSTR key, BSTR* text) = 0;
    STDMETHOD(Reserved11)() = 0;
    STDMETHOD(Reserved12)() = 0;
    STDMETHOD(Reserved13)() = 0;
    STDMETHOD(GetDTMInfo)(BSTR* document) = 0;
};
__CRT_UUID_DECL(IDtmUIServiceAccess, 0x6563A3BC, 0x9DCE, 0x4D6C, 0x84, 0x35, 0xB9, 0xC4, 0x93, 0x21, 0x92, 0xA7)
