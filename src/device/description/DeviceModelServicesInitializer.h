// Tells the identification service which identity a connected module must report. For start-up.
#pragma once

#include "model/parameters/Initializer.h"

class CFFIdentificationService;

class CDeviceModelServicesInitializer final : public IInitializer
{
public:
    CDeviceModelServicesInitializer(CFFIdentificationService& identification, bool strale)
        : m_identification(identification), m_strale(strale)
    {}

    void Initialize() override;

private:
    CFFIdentificationService& m_identification;
    bool m_strale;
};
