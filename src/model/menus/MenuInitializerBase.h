// The base of the class that registers a device description's menus. It runs once, at start-up.
#pragma once

#include "model/parameters/Initializer.h"

class IMenuBuilder;

class CMenuInitializerBase : public IInitializer
{
public:
    explicit CMenuInitializerBase(IMenuBuilder& builder) : m_builder(builder) {}

protected:
    IMenuBuilder& m_builder;
};
