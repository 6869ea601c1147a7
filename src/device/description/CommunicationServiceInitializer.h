// The description's own upload and download lists. It has none: the device's transfer code decides what travels.
#pragma once

#include "model/parameters/Initializer.h"

class CCommunicationServiceInitializer final : public CCommunicationServiceInitializerBase
{
public:
    using CCommunicationServiceInitializerBase::CCommunicationServiceInitializerBase;

    void Initialize() override {}
};
