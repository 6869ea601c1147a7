/*
 * Sets up the device model in two stages. Initialize fills the base model from the description,
 * writes the defaults into the offline and online memories, and then starts the UI and
 * communication services. InitializeResourceBlock adds the commands, views and mode entries that
 * depend on the edition.
 */
#include "device/KWZFFDeviceModel.h"

#include "device/DefaultValues.h"
#include "device/KWZDeviceDescription.h"
#include "device/ResourceBlockSetup.h"
#include "device/description/KWZDataModel.h"
#include "device/transfer/KWZCommunicationService.h"
#include "device/transfer/KWZCommunicationServiceInitializer.h"
#include "device/views/KWZUIService.h"
#include "model/ff/FFCommunicationService.h"
#include "model/services/DownloadService.h"
#include "model/services/UploadService.h"

CKWZFFDeviceModel::CKWZFFDeviceModel()
    : m_communicationService(std::make_unique<CKWZCommunicationService>(*this)),
      m_moduleUIService(std::make_unique<CKWZUIService>())
{}

// Defined here because unique_ptr needs the complete service types to delete them, and the header
// only declares them.
CKWZFFDeviceModel::~CKWZFFDeviceModel() = default;

void CKWZFFDeviceModel::Initialize(const FFModelSetup& setup, bool strale)
{
    // Has to come first: GetDataModel chooses the map by this flag, and the later steps use that
    // map.
    m_strale = strale;
    m_description = std::make_unique<CKWZDeviceDescription>(strale);
    InitializeModel(setup, *m_description);

    InitializeDefaultValues(*m_offlineMemory, strale);
    InitializeDefaultValues(*m_onlineMemory, strale);
    m_offlineMemory->CommitEdit();

    InitializeUIService();
    m_communicationService->Initialize();
    CKWZCommunicationServiceInitializer(GetDataModel(), *GetUploadService(), *GetDownloadService()).Initialize();
}

const CKWZDataModel& CKWZFFDeviceModel::GetDataModel() const
{
    return CKWZDataModel::Of(m_strale);
}

void CKWZFFDeviceModel::InitializeUIService()
{
    // Both lambdas ask the communication service at each call, so they see its current state. The
    // UI service that receives them is declared after that service and is therefore destroyed
    // before it.
    const auto moduleTag = [this] { return m_communicationService->GetModuleTag(); };
    const auto isDeviceKnown = [this](unsigned segment, unsigned device) {
        return (m_communicationService->GetDeviceState(segment, device) &
                (DeviceState::kLive | DeviceState::kAddressInUse)) != 0;
    };
    m_moduleUIService->Initialize({GetDTMBase(), m_parameters, GetDataModel(), m_strale, moduleTag, isDeviceKnown});
}

void CKWZFFDeviceModel::InitializeResourceBlock()
{
    AddResourceBlockCommands(*GetFFCommunication(), GetVFDTag(), m_strale);
    AddResourceBlockViews(*GetViewService(), GetVFDTag(), m_strale);
    AddActualModeEntries(*m_offlineMemory, m_strale);
    AddActualModeEntries(*m_onlineMemory, m_strale);
}
