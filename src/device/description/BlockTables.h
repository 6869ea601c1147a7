// The module's blocks that have parameters, and the table of each. Any thread.
#pragma once

#include "device/description/ParameterRow.h"

const BlockTable& SystemBlockTable();
const BlockTable& SegmentBlockTable();
const BlockTable& ResourceBlockTable();

struct FieldDiagnosticsRow
{
    ParameterId id;
    ParameterRow row;
};

const std::vector<FieldDiagnosticsRow>& FieldDiagnosticsTable();

struct BlockDescriptor
{
    uint32_t block;
    std::wstring prefix;
    uint16_t odIndex;
    const BlockTable& table;
};

// In the order of the stored data set and of the command numbers: system, segment 1, resource, segments 2 to 8.
std::vector<BlockDescriptor> DescribeBlocks();

// Throws for an index that the table lacks.
const ObjectRow& FindObject(const BlockTable& table, ObjectRow::Index index);
