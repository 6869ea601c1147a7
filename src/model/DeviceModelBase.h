// The root of a device model: it owns the online and the offline memory and the services that work on them.
// It is initialised and destroyed on the frame's thread; in between any thread may use the getters.
#pragma once

#include "model/BaseLibraryInterfaces.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/VirtualMemory.h"

class CAuditService;
class CDocumentationService;
class CDownloadService;
class CMethodEnvironment;
class CObserveService;
class COnlineConsistencyService;
class CPersistenceService;
class CUploadService;
class ICommunication;
class IExportService;
class IIdentificationService;
class IOperations;
class IUIService;
struct CObserveEnvironment;
struct CUpDownLoadEnvironment;

// Where the user interfaces' layout comes from. With any other value the model has no UI service.
enum class EUIServiceKind
{
    LayoutFile = 0,
    Menus = 1,
};

class CDeviceModelBase
{
public:
    CDeviceModelBase();
    virtual ~CDeviceModelBase();

    // Runs once, after the derived model has set m_libraryInterfaces. A failure is logged, shown to the user
    // and thrown on as a CBaseException. Afterwards the online memory is the current one and the offline
    // memory has an edit copy.
    void Initialize(IDtmContext& dtm, EUIServiceKind uiKind, std::wstring offlineProgId, std::wstring onlineProgId);

    CParameters& GetParameters() { return m_parameters; }
    CCommonServices& GetCommonServices() { return m_commonServices; }

    // Null until Initialize has created the service.
    ICommunication* GetCommunication() const { return m_communication.get(); }
    IUIService* GetUIService() const { return m_uiService.get(); }
    CUploadService* GetUploadService() const { return m_uploadService.get(); }
    CDownloadService* GetDownloadService() const { return m_downloadService.get(); }
    CObserveService* GetObserveService() const { return m_observeService.get(); }
    CDocumentationService* GetDocumentationService() const { return m_documentationService.get(); }
    CAuditService* GetAuditService() const { return m_auditService.get(); }
    IIdentificationService* GetIdentificationService() const { return m_identificationService.get(); }
    CPersistenceService* GetPersistenceService() const { return m_persistenceService.get(); }
    IExportService* GetExportService() const { return m_exportService.get(); }
    IOperations* GetOperations() const { return m_operations.get(); }
    COnlineConsistencyService* GetOnlineConsistencyService() const { return m_onlineConsistencyService.get(); }

protected:
    // The steps of Initialize that a derived model supplies, in the order in which they run. Each fills the
    // member of its name, or throws.
    virtual void CreateCommunicationService() = 0;
    virtual void CreateIdentificationService() = 0;
    virtual void CreateUpDownloadServices(const CUpDownLoadEnvironment& environment);
    virtual void CreateObserveService(const CObserveEnvironment& environment);
    virtual void CreateOperations() {} // also m_methodEnvironment
    virtual void CreateExportService(IDtmContext& dtm) = 0;
    virtual void CreateParameterDescriptionBuilder() {} // hands one to the UI service
    virtual void Callback_RunInitializers(CDeviceType&) {}

    // Each member uses only those above it, so that they can be destroyed from the bottom up.
    CCommonServices m_commonServices;
    std::unique_ptr<CBaseLibraryInterfaces> m_libraryInterfaces;
    CParameters m_parameters;
    std::unique_ptr<CVirtualMemory> m_onlineMemory;
    std::unique_ptr<CVirtualMemory> m_offlineMemory;
    std::unique_ptr<ICommunication> m_communication;
    std::unique_ptr<IIdentificationService> m_identificationService;
    std::unique_ptr<CAuditService> m_auditService;
    std::unique_ptr<CUploadService> m_uploadService;
    std::unique_ptr<CDownloadService> m_downloadService;
    std::unique_ptr<CObserveService> m_observeService;
    std::unique_ptr<CDocumentationService> m_documentationService;
    std::unique_ptr<CPersistenceService> m_persistenceService;
    std::unique_ptr<CMethodEnvironment> m_methodEnvironment;
    std::unique_ptr<IOperations> m_operations;
    std::unique_ptr<IExportService> m_exportService;
    std::unique_ptr<IUIService> m_uiService;
    std::unique_ptr<COnlineConsistencyService> m_onlineConsistencyService;

    // For EUIServiceKind::LayoutFile, relative to the installation.
    std::wstring m_layoutFile;

private:
    void CreateCore(std::wstring offlineProgId, std::wstring onlineProgId);
    void CreateFDTServices(IDtmContext& dtm);
    void CreateUIService(EUIServiceKind kind, IDtmContext& dtm);
    void StartMemories();
    void LogProgress(std::wstring_view text);
};
