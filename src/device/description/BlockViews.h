// The four views of a block as lists of parameters, and how they get into the view service. For start-up.
#pragma once

#include "device/description/ParameterRow.h"

#include <array>

class CFFViewService;

// In the order of the bytes on the wire. The static revision stands at the head of each view object.
using ViewMembers = std::vector<ParameterId>;

// Appends the named objects of the block's table, a record with all its members.
void AppendObjects(ViewMembers& view, uint32_t block, const BlockTable& table,
                   std::initializer_list<ObjectRow::Index> objects);

struct BlockViews
{
    uint16_t odIndex;
    uint16_t viewsIndex;
    std::wstring namePrefix; // the number of the view follows it
    std::array<ViewMembers, 4> views;

    void Declare(CFFViewService& service, std::wstring_view vfdTag) const;
};
