#include "device/transfer/PageRefresh.h"

#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "device/transfer/DevicePresence.h"
#include "device/transfer/ModuleAccess.h"

namespace {

enum class EDataMode : int32_t
{
    Page = 0,
    AlertsOnly = 1,
    Diagnosis = 2,
    AllInOne = 3,
};

unsigned ToIndex(std::wstring_view text, unsigned first, unsigned last, std::wstring_view complaint)
{
    const int64_t index = CConversions::to_int32(text);
    if (index < first || index > last)
        throw CBaseException(complaint, complaint);
    return static_cast<unsigned>(index);
}

void UpdateHomeView(CModuleAccess& module)
{
    module.ReadModuleTag();
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        module.Read(Segment::Id(segment, Segment::kTag));
}

void UpdateViewData(const CModuleAccess& module, unsigned uiBlock, unsigned device, bool diagnosis)
{
    if (uiBlock == UiBlock::kResource) {
        module.Read(Standard::kMode.In(Block::kResource));
        module.Read(Resource::kRestart);
        if (diagnosis)
            module.ReadFieldDiagnostics();
    } else if (uiBlock == UiBlock::kSystem) {
        module.ReadView(Od::kSystemBlock, EView::Measurements);
        module.Read(System::kAlarmsToLatch);
        module.Read(System::kDateTime);
        if (diagnosis)
            module.Read(System::kSelfTestFaults);
    } else if (device == 0) {
        module.ReadView(Od::SegmentBlock(uiBlock), EView::Measurements);
    } else {
        module.Read(Device::Id(uiBlock, device, Device::kRecord));
    }
}

void UpdateAllInOnePageData(const CModuleAccess& module, const CDevicePresence& presence, unsigned segment)
{
    module.ReadView(Od::SegmentBlock(segment), EView::Measurements);
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        if (presence.GetState(segment, device) & (DeviceState::kLive | DeviceState::kAddressInUse))
            module.Read(Device::Id(segment, device, Device::kSignalLevel));
    }
}

} // namespace

void RefreshPage(CModuleAccess& module, const CDevicePresence& presence, std::wstring_view request)
{
    const CXMLNode view = GetXMLLoader().LoadFromString(request).Select(L"//ViewDescription");
    const auto mode = static_cast<EDataMode>(CConversions::to_int32(view.Attribute(L"dataMode")));
    const auto blockUpTo = [&](unsigned last) {
        return ToIndex(view.Attribute(L"blockIndex"), 1, last, L"blockIndex out of range");
    };

    const unsigned uiBlock = blockUpTo(UiBlock::kModule);
    if (uiBlock == UiBlock::kModule) {
        UpdateHomeView(module);
    } else if (mode == EDataMode::Page || mode == EDataMode::Diagnosis) {
        const unsigned device = ToIndex(view.FindAttribute(L"deviceIndex").value_or(L"0"), 0, kDevicesPerSegment,
                                        L"deviceIndex out of range");
        UpdateViewData(module, uiBlock, device, mode == EDataMode::Diagnosis);
    } else if (mode == EDataMode::AllInOne) {
        UpdateAllInOnePageData(module, presence, blockUpTo(kSegmentCount));
    }
}
