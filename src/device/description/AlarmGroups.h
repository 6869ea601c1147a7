// The rows of each kind of page, in the order in which they are shown. CKWZDataModel keeps the results.
#pragma once

#include "device/description/AlarmRecord.h"

struct PageGroups
{
    AlarmGroup records;
    AlarmBitGroup bits;
};

PageGroups BuildSegmentGroup(unsigned segment);
PageGroups BuildDeviceGroup(unsigned segment, unsigned device);
PageGroups BuildResourceBlockGroup(bool strale);
PageGroups BuildFieldDiagnosticsGroup();
PageGroups BuildSystemBlockGroup();
