/*
 * Builds the navigation tree as XML text, together with the block statuses it shows.
 * BuildNavigationLayout gathers the statuses first, because the module's entry opens the text and
 * sums up all of them; then it writes the block entries, and each segment's entry encloses those
 * of its known devices. All values come through the caller's reader, whose lock keeps the tree and
 * the statuses consistent.
 */
#include "device/views/NavigationLayout.h"

#include "base/language/LanguageSupport.h"
#include "device/views/AlertStatus.h"
#include "device/views/FormatXml.h"
#include "model/parameters/EnumParameter.h"

namespace {

// The application view that an entry opens.
constexpr unsigned kResourceView = 1001;
constexpr unsigned kSystemView = 1002;
constexpr unsigned kSegmentView = 1003;
constexpr unsigned kDeviceView = 1004;
constexpr unsigned kHomeView = 1006;

constexpr wchar_t kClosedEntry[] = L"<Entry label='%s' alertStatus ='%u' assignedApplicationViewId='%u' tag='%u'/>";

// These are 252 to 255, and the default addresses below are 248 to 251, so no address has both
// roles.
bool IsVisitorAddress(uint32_t address)
{
    return address >= 0xFC && address <= 0xFF;
}

bool IsDefaultAddress(uint32_t address)
{
    return address >= 0xF8 && address <= 0xFB;
}

bool IsLASDevice(const CModuleReader& module, unsigned segment, unsigned device, uint32_t address)
{
    // The address alone is not enough: an empty position has address 0 and would match a LAS
    // address of 0.
    return module.Number(Segment::Id(segment, Segment::kLasAddress)) == address &&
           IsDeviceLive(module, segment, device);
}

bool IsSegmentMonitored(const CModuleReader& module, unsigned segment)
{
    // The mask bit is taken from the enumeration's entry, counted from 0, so segment 3 uses entry
    // 2. A missing parameter or entry counts as not monitored.
    const auto* monitored = module.Find<CBitEnum16Parameter>(System::kMonitoredSegments);
    return monitored && (monitored->GetValueByIndex(segment - 1).value_or(0) & monitored->GetValue());
}

std::wstring GetDeviceRoleSuffix(const CModuleReader& module, unsigned segment, unsigned device)
{
    const uint32_t address = module.DeviceAddress(segment, device);
    std::wstring roles;
    if (IsLASDevice(module, segment, device, address))
        roles += L"[LAS]";
    if (IsVisitorAddress(address))
        roles += L"[Visitor]";
    if (IsDefaultAddress(address))
        roles += L"[Default]";
    // Roles can add up: a live device at 0xFC that is also the LAS gets " [LAS][Visitor]". The
    // blank parts them from the device number.
    return roles.empty() ? roles : L" " + roles;
}

std::wstring GetDeviceLayoutDescription(const CModuleReader& module, unsigned segment, unsigned device)
{
    const std::wstring tag = module.DeviceTag(segment, device);
    const std::wstring label = Format(L"%s #%d%s", tag.empty() ? TranslateText(L"DEVICE_DEFAULT_LABEL") : tag, device,
                                      GetDeviceRoleSuffix(module, segment, device));
    return L" " + FormatXml(kClosedEntry, label, GetDeviceAlertStatus(module, segment, device), kDeviceView,
                            MakeNavigationEntryTag(segment, device));
}

std::wstring GetSegmentLayoutDescription(const CModuleReader& module, unsigned segment, uint32_t status)
{
    std::wstring text =
        FormatXml(L"<Entry label='%s' alertStatus ='%u' assignedApplicationViewId='%d' tag='%u' Monitored='%u' >",
                  module.BlockLabel(segment), status, kSegmentView, MakeNavigationEntryTag(segment, 0),
                  IsSegmentMonitored(module, segment));
    // Unknown positions are left out but the others keep their numbers, so the entries may run #1,
    // #4.
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        if (module.IsDeviceKnown(segment, device))
            text += GetDeviceLayoutDescription(module, segment, device);
    }
    return text + L"</Entry>";
}

// The module's entry does not tell low from high: it shows 2 for any alert, else 1 for any pre-alert.
uint32_t GetModuleLevel(const BlockStatuses& statuses)
{
    uint32_t all = 0;
    for (const uint32_t status : statuses)
        all |= status;
    // Alerts are tested before pre-alerts, so a pre-alert in one segment and an alert in another
    // give 2.
    const uint32_t level = all & (Alert::kLowAlert | Alert::kHighAlert)         ? 2
                           : all & (Alert::kLowPreAlert | Alert::kHighPreAlert) ? 1
                                                                                : 0;
    // The fault travels as a bit of its own beside the level, so neither hides the other.
    return level | (all & Alert::kSelfTestFault);
}

} // namespace

NavigationLayout BuildNavigationLayout(const CModuleReader& module, bool showResourceBlock)
{
    // Nothing below gathers a status for the resource block, so its entry shows 0.
    BlockStatuses statuses{};
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        statuses[segment] = GetSegmentAlertStatus(module, segment);
    statuses[UiBlock::kSystem] = GetBlockAlertStatus(module, UiBlock::kSystem);
    // Added to the system block's alert status, not put in its place. It has to happen before
    // GetModuleLevel runs, which passes the fault on to the module's entry.
    if (GetSelfTestFaultState(module) == ESelfTestState::Faulty)
        statuses[UiBlock::kSystem] |= Alert::kSelfTestFault;

    const auto blockEntry = [&](unsigned uiBlock, unsigned view) {
        return FormatXml(kClosedEntry, module.BlockLabel(uiBlock), statuses[uiBlock], view,
                         MakeNavigationEntryTag(uiBlock, 0));
    };
    std::wstring text = L"<UILayoutDescription>\t<NavigationArea hide='0'>";
    // This entry stays open until the closing tag at the end, which makes all the block entries
    // its children.
    text +=
        FormatXml(L"<Entry label='T563Z %s'  alertStatus ='%u' assignedApplicationViewId='%u' tag='%u'>",
                  module.ModuleTag(), GetModuleLevel(statuses), kHomeView, MakeNavigationEntryTag(UiBlock::kModule, 0));
    if (showResourceBlock)
        text += blockEntry(UiBlock::kResource, kResourceView);
    text += blockEntry(UiBlock::kSystem, kSystemView);
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        text += GetSegmentLayoutDescription(module, segment, statuses[segment]);
    return {text + L"\t\t</Entry>\t</NavigationArea></UILayoutDescription>", statuses};
}

uint32_t GetMonitoredSegments(const CModuleReader& module)
{
    const auto* monitored = module.Find<CBitEnum16Parameter>(System::kMonitoredSegments);
    return monitored ? monitored->GetValue() : 0;
}
