/*
 * Builds four member lists for each block and declares them with the view service under the VFD
 * tag. The two kinds of transducer block share a common beginning, to which their own objects are
 * appended; discrete inputs are written out from bare indexes. The order in which members are
 * appended is the order within the view, so it must not be rearranged for looks.
 */
#include "device/description/FFViewServiceInitializer.h"

#include "device/description/BlockTables.h"
#include "device/description/BlockViews.h"

using namespace Standard;

namespace {

// Sets how often the static revision is repeated among the device limits in view 4 of a segment.
constexpr unsigned kDevicesPerViewObject = 8;

// What the views of every transducer block begin with.
std::array<ViewMembers, 4> TransducerViews(uint32_t block, const BlockTable& table)
{
    using namespace Transducer;
    ViewMembers state, type, settings;
    AppendObjects(state, block, table, {kStaticRevision, kMode, kBlockError, kType, kError, kPrimaryValue});
    AppendObjects(type, block, table, {kStaticRevision, kType});
    AppendObjects(settings, block, table, {kStaticRevision, kStrategy, kAlertKey, kType});
    // Views 1 and 3 start as separate copies of the same list, so a block can extend each without
    // changing the other.
    return {state, type, state, settings};
}

BlockViews SystemViews()
{
    using namespace System;
    const BlockTable& table = SystemBlockTable();
    BlockViews block{Od::kSystemBlock, Od::kSystemViews, L"distb_view_", TransducerViews(Block::kSystem, table)};
    const auto append = [&](size_t view, std::initializer_list<ObjectRow::Index> objects) {
        // Views are counted from 1 here and the array from 0; a view number of 0 would wrap around
        // and index far outside it.
        AppendObjects(block.views[view - 1], Block::kSystem, table, objects);
    };
    append(1, {kAlarms, kSelfTestFaults});
    append(3, {kFeedAVoltage, kFeedBVoltage, kTemperature, kAcknowledgeRequired, kSelfTestLog1, kSelfTestLog2});
    append(4, {kFeedALimits, kFeedBLimits, kTemperatureLimits, kMonitoredSegments, kClearUnmonitoredValues});
    return block;
}

BlockViews SegmentViews(unsigned segment)
{
    using namespace Segment;
    const BlockTable& table = SegmentBlockTable();
    BlockViews block{Od::SegmentBlock(segment), Od::SegmentViews(segment), L"ditb_view_",
                     TransducerViews(Block::OfSegment(segment), table)};
    const auto append = [&](size_t view, std::initializer_list<ObjectRow::Index> objects) {
        AppendObjects(block.views[view - 1], Block::OfSegment(segment), table, objects);
    };
    append(1, {kAlarms, kDeviceAlarms});
    append(3, {kMonitoringStatus, kTag, kVoltage, kAvgLfNoise, kAvgFfNoise, kAvgHfNoise, kPeakLfNoise, kPeakFfNoise,
               kPeakHfNoise, kLiveDeviceCount, kLasTag, kLasAddress, kLasSignalLevel});
    // The static revision comes a second time, ahead of the second group of values in this view.
    append(3, {kStaticRevision, kLowestSignalTag, kLowestSignalAddress, kLowestSignalLevel, kRetransmissions,
               kRetransmissionRate, kAcknowledgeRequired});
    append(4, {kVoltageLimits, kAvgLfNoiseLimits, kAvgFfNoiseLimits, kAvgHfNoiseLimits, kPeakLfNoiseLimits,
               kPeakFfNoiseLimits, kPeakHfNoiseLimits, kLiveDeviceCountLimits});
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        // True for devices 1, 9, 17 and 25, so each group of eight devices has the static revision
        // in front of its 24 limits.
        if (device % kDevicesPerViewObject == 1)
            append(4, {kStaticRevision});
        // Three consecutive indexes per device: 0x4C to 0x4E for device 1 and 0xA9 to 0xAB for
        // device 32, which ends just before the block record at 0xAC.
        append(4, {Device::SignalLevelLimits(segment, device), Device::RetransmissionsLimit(segment, device),
                   Device::RetransmissionRateLimit(segment, device)});
    }
    return block;
}

// These blocks have no parameters in the DTM, so their views are written as the standard block's bare indexes.
BlockViews DiscreteInputViews(unsigned input)
{
    struct Object
    {
        uint32_t index;
        uint32_t members = 0; // of a record
    };
    // An object without a member count gives one entry with member 0. A record gives its members
    // from 1 up and no entry for the whole, so {5, 4} becomes members 1 to 4 of index 5.
    const auto view = [block = Block::OfDiscreteInput(input)](std::initializer_list<Object> objects) {
        ViewMembers members;
        for (const Object& object : objects)
            for (uint32_t member = object.members == 0 ? 0 : 1; member <= object.members; ++member)
                members.emplace_back(block, object.index, member);
        return members;
    };
    const ViewMembers dynamic = view({{1}, {5, 4}, {6}, {7, 2}, {8, 2}, {17, 2}, {20, 4}});
    const ViewMembers states = view({{1}, {10}, {11}, {12, 2}});
    const ViewMembers settings = view({{1}, {3}, {4}, {13}, {14}, {15}, {16}, {21}, {22}, {23}});
    // Views 1 and 3 have the same content.
    return {Od::DiscreteInputBlock(input),
            Od::DiscreteInputViews(input),
            L"__di_view_",
            {dynamic, states, dynamic, settings}};
}

} // namespace

// The blocks come in the order of their numbers. A view's name reaches only the first block that declares it.
void CFFViewServiceInitializer::Initialize()
{
    RunTableInitializer(L"CFFViewServiceInitializer::Initialize", [this] {
        m_views.AddVFD(m_vfdTag);
        SystemViews().Declare(m_views, m_vfdTag);
        // Segment 1 stands apart from the loop below because its block number is 0x02. The inputs
        // follow with 0x04 to 0x0D, and segments 2 to 8 with 0x0E to 0x14.
        SegmentViews(1).Declare(m_views, m_vfdTag);
        for (unsigned input = 1; input <= kDiscreteInputCount; ++input)
            DiscreteInputViews(input).Declare(m_views, m_vfdTag);
        for (unsigned segment = 2; segment <= kSegmentCount; ++segment)
            SegmentViews(segment).Declare(m_views, m_vfdTag);
    });
}
