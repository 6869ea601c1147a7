// What a method needs of the FF device model around it. It owns none of that and is only read after start-up.
#pragma once

#include "model/BaseLibraryInterfaces.h"
#include "model/methods/MethodEnvironment.h"

class IIdentificationService;

class CFFMethodEnvironment final : public CMethodEnvironment
{
public:
    CFFMethodEnvironment(CBaseLibraryInterfaces& interfaces, IParameters& parameters, ICommunication& communication,
                         ICommonServices& services, IIdentificationService* identificationService)
        : CMethodEnvironment(interfaces.uiManager, parameters, communication, services), libraryInterfaces(interfaces),
          identification(identificationService)
    {}

    CBaseLibraryInterfaces& libraryInterfaces;
    IIdentificationService* identification;
};
