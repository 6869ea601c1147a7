#include "model/DeviceModelBase.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "model/commands/ICommunication.h"
#include "model/menus/MenuBuilder.h"
#include "model/methods/IOperations.h"
#include "model/methods/MethodEnvironment.h"
#include "model/services/AuditService.h"
#include "model/services/DocumentationService.h"
#include "model/services/DownloadService.h"
#include "model/services/IExportService.h"
#include "model/services/IIdentificationService.h"
#include "model/services/ObserveService.h"
#include "model/services/OnlineConsistencyService.h"
#include "model/services/PersistenceService.h"
#include "model/services/UpDownLoadEnvironment.h"
#include "model/services/UploadService.h"
#include "model/views/UIService.h"

namespace {

// An error leaves with the step's name in its trace.
void RunStep(const std::wstring& name, const std::function<void()>& step)
{
    CBaseException error = GuardKeep(step);
    if (error.HasError()) {
        error.AddLocation(L"CDeviceModelBase::" + name);
        throw error;
    }
}

template <class Service>
Service& Required(const std::unique_ptr<Service>& service, std::wstring_view name)
{
    if (!service)
        throw CBaseException(EError::NotInitialized, name);
    return *service;
}

} // namespace

CDeviceModelBase::CDeviceModelBase() = default;

CDeviceModelBase::~CDeviceModelBase()
{
    LogProgress(L"Shutting down Device Model ...");
}

void CDeviceModelBase::LogProgress(std::wstring_view text)
{
    m_commonServices.GetLogger().LogInformation(text);
}

void CDeviceModelBase::Initialize(IDtmContext& dtm, EUIServiceKind uiKind, std::wstring offlineProgId,
                                  std::wstring onlineProgId)
{
    if (!m_libraryInterfaces) {
        LogProgress(L"Device Model can not be initialized because m_pBaseLibraryInterfaces is NULL!");
        throw CBaseException(L"m_pBaseLibraryInterfaces is NULL");
    }

    CBaseException error = GuardKeep([&] {
        LogProgress(L"Initializing Device Model!");
        RunStep(L"CreateCore", [&] { CreateCore(offlineProgId, onlineProgId); });
        RunStep(L"CreateCommunicationService", [&] { CreateCommunicationService(); });
        RunStep(L"CreateIdentificationService", [&] { CreateIdentificationService(); });
        RunStep(L"CreateFDTServices", [&] { CreateFDTServices(dtm); });
        RunStep(L"CreateOperations", [&] { CreateOperations(); });
        if (m_methodEnvironment) {
            m_methodEnvironment->operations = m_operations.get();
            m_methodEnvironment->frame = &dtm.GetNotification();
        }
        RunStep(L"CreateExportService", [&] { CreateExportService(dtm); });
        RunStep(L"CreateUIService", [&] { CreateUIService(uiKind, dtm); });
        Callback_RunInitializers(dtm.GetDeviceType());
        StartMemories();
        m_onlineConsistencyService =
            std::make_unique<COnlineConsistencyService>(*m_communication, dtm, *m_onlineMemory);
        LogProgress(L"Device Model is up and running!");
    });
    if (error.HasError()) {
        m_commonServices.GetLogger().LogError(L"Could not create Device Model", error.GetMessage());
        dtm.GetNotification().SignalError(TranslateText(L"ERROR_CREATING_DEVICE_MODEL"));
        throw error;
    }
}

void CDeviceModelBase::CreateCore(std::wstring offlineProgId, std::wstring onlineProgId)
{
    // Replacing a memory would leave the parameter set and every service pointing to the old one.
    if (m_onlineMemory)
        throw CBaseException(EError::InternalError, L"The device model is initialized already");

    const auto create = [&](const wchar_t* name, EMemoryId id, std::wstring& progId) {
        auto memory = std::make_unique<CVirtualMemory>(nullptr, &m_commonServices, name, id == EMemoryId::Online);
        memory->SetUIManager(&m_libraryInterfaces->uiManager);
        memory->AddUIControl(std::move(progId));
        m_parameters.AddMemory(*memory, id);
        return memory;
    };
    m_onlineMemory = create(L"OnlineParameters", EMemoryId::Online, onlineProgId);
    LogProgress(L"Diagnosis Parameters are up and running!");
    m_offlineMemory = create(L"OfflineParameters", EMemoryId::Offline, offlineProgId);
    LogProgress(L"Configuration Parameters are up and running!");
    m_parameters.SelectMemory(EMemoryId::Online);
}

void CDeviceModelBase::CreateFDTServices(IDtmContext& dtm)
{
    ICommunication& communication = Required(m_communication, L"communication service");
    IIdentificationService& identification = Required(m_identificationService, L"identification service");

    m_auditService = std::make_unique<CAuditService>(dtm.GetNotification(), m_commonServices);
    m_auditService->StartService();
    CreateUpDownloadServices({communication, m_parameters, m_commonServices, dtm, identification, *m_auditService});
    CreateObserveService({m_parameters, dtm.GetUIManager()});
    m_documentationService =
        std::make_unique<CDocumentationService>(m_commonServices, m_parameters, communication, dtm);
    m_persistenceService = std::make_unique<CPersistenceService>(m_commonServices, m_parameters, dtm.GetNotification());
    LogProgress(L"FDT Services are up and running!");
}

void CDeviceModelBase::CreateUpDownloadServices(const CUpDownLoadEnvironment& environment)
{
    m_uploadService = std::make_unique<CUploadService>(environment);
    m_downloadService = std::make_unique<CDownloadService>(environment);
}

void CDeviceModelBase::CreateObserveService(const CObserveEnvironment& environment)
{
    m_observeService = std::make_unique<CObserveService>(environment);
}

void CDeviceModelBase::CreateUIService(EUIServiceKind kind, IDtmContext& dtm)
{
    const UIServiceEnvironment environment{m_parameters, m_commonServices, *m_auditService, m_operations.get()};
    if (kind == EUIServiceKind::LayoutFile)
        m_uiService = std::make_unique<CUIService>(environment, dtm.GetNotification(), MakeAbsolutePath(m_layoutFile));
    else if (kind == EUIServiceKind::Menus)
        m_uiService = std::make_unique<CMenuBuilder>(environment);
    CreateParameterDescriptionBuilder();
    LogProgress(L"UI Service is up and running!");

    m_documentationService->SetUIService(m_uiService.get());
    if (m_methodEnvironment)
        m_methodEnvironment->uiService = m_uiService.get();
}

void CDeviceModelBase::StartMemories()
{
    auto* menus = dynamic_cast<CMenuBuilder*>(m_uiService.get());
    m_offlineMemory->InitializeAttachedActions(menus);
    m_onlineMemory->InitializeAttachedActions(menus);
    m_offlineMemory->BeginEdit();
}
