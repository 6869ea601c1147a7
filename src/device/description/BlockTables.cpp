/*
 * Lists the blocks with their tables and finds the row of one object in a table. Descriptors hold
 * references to the shared tables, not copies.
 */
#include "device/description/BlockTables.h"

#include "base/errors/BaseException.h"

#include <algorithm>

namespace {

// Segment 3 gets the prefix DITB3. All segments share one table and differ only in block, prefix
// and index.
BlockDescriptor DescribeSegment(unsigned segment)
{
    return {Block::OfSegment(segment), L"DITB" + std::to_wstring(segment), Od::SegmentBlock(segment),
            SegmentBlockTable()};
}

} // namespace

std::vector<BlockDescriptor> DescribeBlocks()
{
    std::vector<BlockDescriptor> blocks{
        {Block::kSystem, L"DISTB", Od::kSystemBlock, SystemBlockTable()},
        DescribeSegment(1),
        {Block::kResource, L"ResourceBLK", Od::kResourceBlock, ResourceBlockTable()},
    };
    for (unsigned segment = 2; segment <= kSegmentCount; ++segment)
        blocks.push_back(DescribeSegment(segment));
    return blocks;
}

// The returned reference points into the given table and is valid only as long as that is.
const ObjectRow& FindObject(const BlockTable& table, ObjectRow::Index index)
{
    const auto found = std::ranges::find(table, index.value, &ObjectRow::index);
    if (found == table.end())
        throw CBaseException(EError::InvalidIndex, std::to_wstring(index.value));
    return *found;
}
