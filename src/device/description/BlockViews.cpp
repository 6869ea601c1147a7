/*
 * Collects the parameters of table objects into view lists and declares a block with its four
 * views to the view service.
 */
#include "device/description/BlockViews.h"

#include "device/description/BlockTables.h"
#include "model/ff/FFViewService.h"

void AppendObjects(ViewMembers& view, uint32_t block, const BlockTable& table,
                   std::initializer_list<ObjectRow::Index> objects)
{
    // An unknown index throws, and the items appended before it stay in the view.
    for (ObjectRow::Index index : objects)
        for (ParameterId item : FindObject(table, index).GetItems(block))
            view.push_back(item);
}

void BlockViews::Declare(CFFViewService& service, std::wstring_view vfdTag) const
{
    service.AddBlock(vfdTag, odIndex, viewsIndex);
    // Raised before use, so views count from 1.
    uint16_t number = 0;
    for (const ViewMembers& members : views) {
        ++number;
        service.AddView(vfdTag, odIndex, number, namePrefix + std::to_wstring(number));
        for (ParameterId member : members)
            service.AddViewParameter(vfdTag, odIndex, number, member);
    }
}
