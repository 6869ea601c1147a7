/*
 * Builds the XML rows of a segment's bar display, first the fixed measurements and then one signal
 * level for each occupied device position. Position maps a value onto the row's scale, where 0 is
 * the start and 1 the nominal end, and the limits go through the same mapping. Results are clamped
 * to the drawable range before they are written. Each row is built under its own guard, so one
 * that fails leaves the others intact.
 */
#include "device/views/AllInOneView.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars may run past the nominal end of 1 by a fifth; anything beyond is drawn at this position.
constexpr double kScaleEnd = 1.2;

// A logarithmic scale starts at a hundred thousandth of the unit.
constexpr double kLogarithmicFactor = 100000;

enum class EScale
{
    Linear,
    Stretched, // linear, with the limits spread over the whole bar
    Logarithmic,
};

struct Scale
{
    double min;
    double max;
    EScale kind = EScale::Linear;
};

struct SegmentRow
{
    const wchar_t* label;
    BlockItem item;
    Scale scale;
};

constexpr SegmentRow kSegmentRows[] = {
    {L"No.of devices", Segment::kLiveDeviceCount, {0, 32, EScale::Stretched}},
    {L"Voltage", Segment::kVoltage, {20, 32}},
    {L"Retrans.Rate", Segment::kRetransmissionRate, {0, 1, EScale::Logarithmic}},
    {L"Average low frequency noise", Segment::kAvgLfNoise, {0, 187.5}},
    {L"Average in-band frequency noise", Segment::kAvgFfNoise, {0, 187.5}},
    {L"Average high frequency noise", Segment::kAvgHfNoise, {0, 187.5}},
    {L"Peak low frequency noise", Segment::kPeakLfNoise, {0, 750}},
    {L"Peak in-band frequency noise", Segment::kPeakFfNoise, {0, 750}},
    {L"Peak high frequency noise", Segment::kPeakHfNoise, {0, 750}},
};
constexpr Scale kSignalLevelScale{0, 1500};

// Of the value as it is shown, so that the bar and the number agree.
double Position(const CModuleReader& module, ParameterId id, const Scale& scale)
{
    const double value = CConversions::to_double(module.Text(id));
    // On the voltage scale from 20 to 32, a value of 26 gives 6 / 12 = 0.5.
    if (scale.kind != EScale::Logarithmic)
        return (value - scale.min) / (scale.max - scale.min);
    // With a maximum of 1, a value of 0.01 gives log10(1000) / log10(100000) = 3 / 5 = 0.6. Zero
    // and negative values have no logarithm and go to the start; tiny positive ones can come out
    // below 0 and are clamped by the callers.
    return value > 0 ? std::log10(value * kLogarithmicFactor) / std::log10(scale.max * kLogarithmicFactor) : 0;
}

void SetPosition(CXMLWriter& xml, std::wstring_view attribute, double position)
{
    xml.SetAttribute(attribute, Format(L"%.2f", position));
}

void WriteLimits(const CModuleReader& module, ParameterId id, const Scale& scale, CXMLWriter& xml)
{
    // Without a record the limits are put at the ends of the nominal scale, from 0 to 1.
    const AlarmRecord* record = module.DataModel().GetParameterIDBind(id);
    if (!record) {
        xml.SetAttribute(L"prelowLimit", L"0.0").SetAttribute(L"lowLimit", L"0.0");
        xml.SetAttribute(L"prehighLimit", L"1.0").SetAttribute(L"highLimit", L"1.0");
        return;
    }

    // Only the two pre-limits and a missing high limit are stretched: on the scale from 0 to 32, a
    // high pre-limit of 24 moves from 0.75 to 0.9, and a missing high limit sits at 1.2.
    const double stretch = scale.kind == EScale::Stretched ? kScaleEnd : 1;
    const auto limit = [&](ELimitRole role, double factor, double absent) {
        return record->limitIds[role] ? Position(module, record->limitIds[role], scale) * factor : absent;
    };
    // The outer limits come first because they bound the inner ones. Clamping them to 0 to 1.2
    // also keeps the bounds of the later clamps in order, which std::clamp requires. A missing
    // pre-limit falls on the outer limit of its side.
    const double low = std::clamp(limit(ELowLowLimit, 1, 0), 0.0, kScaleEnd);
    const double high = std::clamp(limit(EHighHighLimit, 1, stretch), 0.0, kScaleEnd);
    SetPosition(xml, L"lowLimit", low);
    SetPosition(xml, L"prelowLimit", std::clamp(limit(ELowLimit, stretch, low), low, kScaleEnd));
    SetPosition(xml, L"highLimit", high);
    SetPosition(xml, L"prehighLimit", std::clamp(limit(EHighLimit, stretch, high), 0.0, high));
}

// Empty when the row cannot be made.
std::wstring BuildRow(const CModuleReader& module, ParameterId id, const Scale& scale, std::wstring_view label)
{
    // A failure at any step discards the whole row, including attributes that were already set.
    return Guard(
        [&] {
            CXMLWriter xml;
            module.Descriptions().WriteParameterDescription(module.Parameter(id), true, xml);
            SetPosition(xml, L"value", std::clamp(Position(module, id, scale), 0.0, kScaleEnd));
            xml.SetAttribute(L"label", label);
            WriteLimits(module, id, scale, xml);
            return xml.GetXml();
        },
        [] { return std::wstring(); });
}

std::wstring BuildDeviceRows(const CModuleReader& module, unsigned segment)
{
    std::wstring rows;
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        if (module.DeviceAddress(segment, device) == 0)
            continue;
        // Depends on the text built so far, not on the device number. If position 1 is empty or
        // its row fails, the next row that succeeds carries the heading, as in "Signal level: Dev
        // 2".
        const bool first = rows.empty();
        const std::wstring tag = module.DeviceTag(segment, device);
        const std::wstring label = tag.empty() ? Format(first ? L"Signal level: Dev %d" : L"Dev %d", device)
                                               : Format(first ? L"Signal level:%s" : L"%s", tag);
        rows += BuildRow(module, Device::Id(segment, device, Device::kSignalLevel), kSignalLevelScale, label);
    }
    return rows;
}

} // namespace

std::wstring GetAllInOneViewData(const CModuleReader& module, unsigned segment)
{
    if (!UiBlock::IsSegment(segment))
        throw CBaseException(L"The nSegmentIndex is out of range");

    std::wstring text = L"<ViewData>";
    // A row that could not be made is an empty string and leaves no gap.
    for (const SegmentRow& row : kSegmentRows)
        text += BuildRow(module, Segment::Id(segment, row.item), row.scale, row.label);
    return text + BuildDeviceRows(module, segment) + L"</ViewData>";
}
