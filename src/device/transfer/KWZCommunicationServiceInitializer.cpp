#include "device/transfer/KWZCommunicationServiceInitializer.h"

#include "base/errors/Guard.h"
#include "device/description/KWZDataModel.h"
#include "model/services/DownloadService.h"
#include "model/services/UploadService.h"

void CKWZCommunicationServiceInitializer::Initialize()
{
    GuardLog([&] {
        for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
            RegisterGroup(segment, 0);
            m_upload.AddParameter(Segment::Id(segment, Segment::kAlarms));
            for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
                RegisterGroup(segment, device);
                m_upload.AddParameter(Device::Alarms(segment, device));
            }
        }
        RegisterGroup(UiBlock::kResource, 0);
        RegisterGroup(UiBlock::kSystem, 0);
    });
}

void CKWZCommunicationServiceInitializer::RegisterGroup(unsigned uiBlock, unsigned device)
{
    for (const AlarmRecord& row : m_pages.GetAlertLimitBindingParameters(uiBlock, device)) {
        if (Derived::IsAlarm(row.paramId))
            continue;
        m_upload.AddParameter(row.paramId);
        for (const ParameterId limit : row.limitIds) {
            if (limit) {
                m_upload.AddParameter(limit);
                m_download.AddParameter(limit);
            }
        }
    }
}
