#include "device/documents/KWZDocumentationServiceInitializer.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "device/views/KWZUIService.h"
#include "model/services/IDocumentationService.h"

namespace {

constexpr int32_t kDocumentationId = CKWZDocumentationServiceInitializer::kDocumentationId;

void AddParameters(IDocumentationService& service, uint32_t section, const AlarmGroup& group)
{
    for (const AlarmRecord& record : group) {
        service.AddParameter(record.paramId, kDocumentationId, section);
        for (const ParameterId limit : record.limitIds) {
            if (limit)
                service.AddParameter(limit, kDocumentationId, section);
        }
    }
}

void AddSections(IDocumentationService& service, const CModuleReader& module)
{
    const CKWZDataModel& pages = module.DataModel();
    const auto addSection = [&](unsigned uiBlock, unsigned device, const std::wstring& title) {
        const uint32_t section = uiBlock * (kDevicesPerSegment + 1) + device;
        service.AddSection(section, title, kDocumentationId);
        AddParameters(service, section, pages.GetAlertLimitBindingParameters(uiBlock, device));
        return section;
    };

    const uint32_t resource = addSection(UiBlock::kResource, 0, module.BlockLabel(UiBlock::kResource));
    if (module.IsStrale())
        AddParameters(service, resource,
                      pages.GetAlertLimitBindingParameters(UiBlock::kResource, UiBlock::kFieldDiagnosticsSubIndex));
    addSection(UiBlock::kSystem, 0, module.BlockLabel(UiBlock::kSystem));

    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        const std::wstring title = module.BlockLabel(segment);
        addSection(segment, 0, title);
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
            if (module.DeviceAddress(segment, device) != 0)
                addSection(segment, device, Format(TranslateText(L"SECTIONTITLE_DEVICE_ARG2"), title, device));
        }
    }
}

} // namespace

void CKWZDocumentationServiceInitializer::Initialize()
{
    if (!m_service)
        return;
    GuardRethrow([&] {
        m_service->RemoveDocumentation(kDocumentationId);
        m_service->AddDocumentation(kDocumentationId, TranslateText(L"DOCTITLE_DIAGNOSISUI"), L"");
        AddSections(*m_service, m_module.Read());
    });
}
