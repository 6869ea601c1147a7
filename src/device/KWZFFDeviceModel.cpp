#include "device/KWZFFDeviceModel.h"

#include "device/DefaultValues.h"
#include "device/KWZDeviceDescription.h"
#include "device/ResourceBlockSetup.h"
#include "device/description/KWZDataModel.h"
#include "device/transfer/KWZCommunicationService.h"
#include "device/transfer/KWZCommunicationServiceInitializer.h"
#include "model/ff/FFCommunicationService.h"
#include "model/services/DownloadService.h"
#include "model/services/UploadService.h"

CKWZFFDeviceModel::CKWZFFDeviceModel()
    : m_dataModel(std::make_unique<CKWZDataModel>()),
      m_communicationService(std::make_unique<CKWZCommunicationService>(*this))
{}

CKWZFFDeviceModel::~CKWZFFDeviceModel() = default;

void CKWZFFDeviceModel::Initialize(const FFModelSetup& setup, bool strale)
{
    m_strale = strale;
    m_dataModel->BuildAlarmTables(strale);
    m_description = std::make_unique<CKWZDeviceDescription>(strale);
    InitializeModel(setup, *m_description);

    InitializeDefaultValues(*m_offlineMemory, strale);
    InitializeDefaultValues(*m_onlineMemory, strale);
    m_offlineMemory->CommitEdit();

    CKWZCommunicationServiceInitializer(*m_dataModel, *GetUploadService(), *GetDownloadService()).Initialize();
}

void CKWZFFDeviceModel::InitializeResourceBlock()
{
    AddResourceBlockCommands(*GetFFCommunication(), GetVFDTag(), m_strale);
    AddResourceBlockViews(*GetViewService(), GetVFDTag(), m_strale);
    AddActualModeEntries(*m_offlineMemory, m_strale);
    AddActualModeEntries(*m_onlineMemory, m_strale);
}
