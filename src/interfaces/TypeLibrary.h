// Names a registered type library.
#pragma once

#include <guiddef.h>

struct TypeLibrary
{
    const GUID* id;
    unsigned short major = 1;
    unsigned short minor = 0;
};
