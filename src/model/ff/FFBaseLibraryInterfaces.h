// The objects of the DTM that an FF device model works with: the common ones and the way to the bus.
#pragma once

#include "model/BaseLibraryInterfaces.h"

class CFFH1AccessSynchron;

struct CFFBaseLibraryInterfaces : CBaseLibraryInterfaces
{
    CFFBaseLibraryInterfaces(IDtmContext& dtm, CFFH1AccessSynchron& access)
        : CBaseLibraryInterfaces(dtm), h1Access(access)
    {}

    CFFH1AccessSynchron& h1Access;
};
