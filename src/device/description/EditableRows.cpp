/*
 * Decides by two tests whether a row is a setting: its flags must show a control, and its
 * parameter must not be one of the listed status values. The status test compares full
 * identifiers, block included.
 */
#include "device/description/EditableRows.h"

#include "device/description/Identifiers.h"

#include <algorithm>

namespace {

// These are shown with the controls of settings, but only the module changes them.
bool IsStatus(ParameterId id)
{
    constexpr ParameterId kOfModule[] = {Standard::kModeActual.In(Block::kResource),
                                         Standard::kModeActual.In(Block::kSystem), System::kAcknowledgeRequired,
                                         FieldDiagnostics::kActive, FieldDiagnostics::kAlarmState};
    constexpr BlockItem kOfSegment[] = {Standard::kModeActual, Segment::kAcknowledgeRequired,
                                        Segment::kMonitoringStatus};

    // Segment blocks are not numbered in one run, so each identifier is built through Segment::Id.
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        if (std::ranges::any_of(kOfSegment, [&](BlockItem item) { return id == Segment::Id(segment, item); }))
            return true;
    }
    return std::ranges::count(kOfModule, id) > 0;
}

} // namespace

bool IsEditable(const AlarmRecord& row)
{
    // One of the four flags is enough.
    return (row.flags & (EIsTag | EBitEnumeratedControl | EEnumControl | EValueControl)) && !IsStatus(row.paramId);
}
