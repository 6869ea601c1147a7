// The menus of the module's device description. It has none: the device's own views make the navigation.
#pragma once

#include "model/menus/MenuInitializerBase.h"

class CMenuInitializer : public CMenuInitializerBase
{
public:
    using CMenuInitializerBase::CMenuInitializerBase;

    void Initialize() override {}
};
