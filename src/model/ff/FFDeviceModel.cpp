#include "model/ff/FFDeviceModel.h"

#include "base/errors/BaseException.h"
#include "model/ff/FFBaseLibraryInterfaces.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFExportService.h"
#include "model/ff/FFIdentificationService.h"
#include "model/ff/FFMethodEnvironment.h"
#include "model/ff/FFParameterDescriptionBuilder.h"
#include "model/ff/FFViewService.h"
#include "model/ff/IFFDeviceDescription.h"
#include "model/ff/cff/CffExtractor.h"
#include "model/ff/mib/FFMIBCache.h"
#include "model/menus/MenuBuilder.h"
#include "model/methods/Operations.h"
#include "model/services/AuditService.h"

CFFDeviceModel::CFFDeviceModel() = default;
CFFDeviceModel::~CFFDeviceModel() = default;

void CFFDeviceModel::InitializeModel(const FFModelSetup& setup, IFFDeviceDescription& description)
{
    m_dtm = &setup.dtm;
    m_h1Access = &setup.h1Access;
    m_description = &description;
    if (setup.capabilities) {
        m_vfdTag = setup.capabilities->GetVfdTag(CCffExtractor::kApplicationVfd);
        m_resourceBlockIndex = setup.capabilities->GetResourceBlockIndex().value_or(kUsualResourceBlockIndex);
    }
    m_libraryInterfaces = std::make_unique<CFFBaseLibraryInterfaces>(setup.dtm, setup.h1Access);
    Initialize(setup.dtm, setup.uiKind, setup.offlineProgId, setup.onlineProgId);
    m_mibCache =
        std::make_unique<CFFMIBCache>(m_commonServices, *GetFFCommunication(), m_parameters, setup.mibMemoryId);
}

IDtmContext& CFFDeviceModel::GetDTMBase() const
{
    if (!m_dtm)
        throw CBaseException(EError::NotInitialized);
    return *m_dtm;
}

CFFMIBCache& CFFDeviceModel::GetMIBCache() const
{
    if (!m_mibCache)
        throw CBaseException(EError::NotInitialized);
    return *m_mibCache;
}

CFFCommunicationService* CFFDeviceModel::GetFFCommunication() const
{
    return static_cast<CFFCommunicationService*>(GetCommunication());
}

CFFExportService* CFFDeviceModel::GetFFExportService() const
{
    return static_cast<CFFExportService*>(GetExportService());
}

void CFFDeviceModel::CreateCommunicationService()
{
    m_communication = std::make_unique<CFFCommunicationService>(m_parameters, *m_dtm, m_commonServices);
    GetFFCommunication()->SetLibraryInterfaces(*m_libraryInterfaces);
    m_viewService = std::make_unique<CFFViewService>(*GetFFCommunication());
    m_description->InitializeViews(*m_viewService, m_vfdTag);
    m_commonServices.GetLogger().LogInformation(L"Communication is up and running!");
}

void CFFDeviceModel::CreateIdentificationService()
{
    auto identification = std::make_unique<CFFIdentificationService>(*m_h1Access, m_resourceBlockIndex,
                                                                     m_commonServices, m_dtm->GetNotification());
    identification->SetVfdTag(m_vfdTag);
    m_identificationService = std::move(identification);
    m_commonServices.GetLogger().LogInformation(L"Identification Service is up and running!");
}

void CFFDeviceModel::CreateOperations()
{
    m_methodEnvironment = std::make_unique<CFFMethodEnvironment>(*m_libraryInterfaces, m_parameters, *m_communication,
                                                                 m_commonServices, GetIdentificationService());
    m_methodEnvironment->createParameters = [this](IVirtualMemory& memory) {
        m_description->InitializeParameters(memory, nullptr, GetOperations());
    };
    m_operations = std::make_unique<COperations>(*m_methodEnvironment);
    m_description->InitializeMethods(*m_methodEnvironment);
    GetFFCommunication()->SetOperations(GetOperations());
    m_commonServices.GetLogger().LogInformation(L"Method Layer is up and ready!");
}

void CFFDeviceModel::CreateExportService(IDtmContext& dtm)
{
    m_exportService = std::make_unique<CFFExportService>(m_commonServices, m_parameters, GetAuditService(), dtm);
}

void CFFDeviceModel::CreateParameterDescriptionBuilder()
{
    if (m_uiService)
        m_uiService->SetParameterDescriptionBuilder(
            std::make_unique<CFFParameterDescriptionBuilder>(&m_parameters.GetCurrentMemory()));
}

void CFFDeviceModel::Callback_RunInitializers(CDeviceType&)
{
    m_description->InitializeParameters(*m_onlineMemory, &m_commonServices, GetOperations());
    m_description->InitializeParameters(*m_offlineMemory, nullptr, GetOperations());

    CFFCommunicationService& communication = *GetFFCommunication();
    m_description->InitializeCommands(communication.GetCommandAssembler(), communication.GetCommandSelector(),
                                      m_vfdTag);
    m_description->InitializeTransferLists(*m_uploadService, *m_downloadService);
    if (auto* menus = dynamic_cast<CMenuBuilder*>(GetUIService()))
        m_description->InitializeMenus(*menus);
    m_description->InitializeIdentity(static_cast<CFFIdentificationService&>(*m_identificationService));
}
