/*
 * Chooses the requests for one page from its block, device and mode, so that a refresh reads only
 * what that page needs. The home page, pages with rows and the all-in-one page each have their own
 * function. The outcome of the single reads is not evaluated here, so a refused one does not keep
 * the others from being made.
 */
#include "device/transfer/PageRefresh.h"

#include "device/transfer/DevicePresence.h"
#include "device/transfer/ModuleAccess.h"
#include "device/views/ViewDescription.h"

namespace {

void UpdateHomeView(CModuleAccess& module)
{
    module.ReadModuleTag();
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        module.Read(Segment::Id(segment, Segment::kTag));
}

// Device 0 stands for the segment itself: block 3 with device 0 reads the measurements view of
// segment 3, while device 5 reads just that device's record.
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
        // Either bit is enough, so a device that has an address but is not live is read too.
        // Positions with neither cost no request.
        if (presence.GetState(segment, device) & (DeviceState::kLive | DeviceState::kAddressInUse))
            module.Read(Device::Id(segment, device, Device::kSignalLevel));
    }
}

} // namespace

void RefreshPage(CModuleAccess& module, const CDevicePresence& presence, const ViewDescription& view)
{
    if (view.uiBlock == UiBlock::kModule)
        UpdateHomeView(module);
    else if (view.ShowsRows())
        UpdateViewData(module, view.uiBlock, view.device, view.mode == EDataMode::Diagnosis);
    else if (view.mode == EDataMode::AllInOne)
        UpdateAllInOnePageData(module, presence, view.uiBlock);
}
