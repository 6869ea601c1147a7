/*
 * Passes each request of the model to an initializer that fills the services given as arguments.
 * Each initializer is a temporary: it is built from the arguments, runs Initialize once and is
 * gone at the end of the statement. Nothing is kept between calls, and only the identity depends
 * on the edition flag.
 */
#include "device/KWZDeviceDescription.h"

#include "device/description/CommunicationServiceInitializer.h"
#include "device/description/DeviceModelServicesInitializer.h"
#include "device/description/FFCommandInitializer.h"
#include "device/description/FFViewServiceInitializer.h"
#include "device/description/ParameterInitializer.h"
#include "device/methods/MenuInitializer.h"
#include "device/methods/MethodInitializer.h"

void CKWZDeviceDescription::InitializeViews(CFFViewService& views, const std::wstring& vfdTag)
{
    CFFViewServiceInitializer(views, vfdTag).Initialize();
}

void CKWZDeviceDescription::InitializeMethods(CMethodEnvironment& environment)
{
    CMethodInitializer(environment).Initialize();
}

// The custom initializer is a template that takes the plain one as its argument. Both pointers are
// passed on just as they arrive.
void CKWZDeviceDescription::InitializeParameters(IVirtualMemory& memory, ICommonServices* services,
                                                 IOperations* operations)
{
    CParameterInitializerCustom<CParameterInitializer>(memory, services, operations).Initialize();
}

void CKWZDeviceDescription::InitializeCommands(CCommandAssembler& assembler, CCommandSelector& selector,
                                               const std::wstring& vfdTag)
{
    CFFCommandInitializer(assembler, selector, vfdTag).Initialize();
}

// One initializer receives both services, so the two directions are set up together.
void CKWZDeviceDescription::InitializeTransferLists(CUploadService& upload, CDownloadService& download)
{
    CCommunicationServiceInitializer(upload, download).Initialize();
}

void CKWZDeviceDescription::InitializeMenus(IMenuBuilder& menus)
{
    CMenuInitializer(menus).Initialize();
}

void CKWZDeviceDescription::InitializeIdentity(CFFIdentificationService& identification)
{
    CDeviceModelServicesInitializer(identification, m_strale).Initialize();
}
