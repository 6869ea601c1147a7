#include "dtm/topology/DtmDeviceList.h"

#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

TEST(DtmDeviceList, EachLoadReplacesTheDevices)
{
    const std::pair<const wchar_t*, size_t> cases[] = {
        {L"<FDT><DeviceList><Device/><Other/><Device/></DeviceList></FDT>", 2},
        {L"<FDT xmlns='x-schema:DTMDeviceListSchema.xml'><DeviceList><Device/></DeviceList></FDT>", 1},
        {L"<d:FDT xmlns:d='x-schema:DTMDeviceListSchema.xml'><d:DeviceList><d:Device/></d:DeviceList></d:FDT>", 1},
        {L"<Other/>", 0}};
    CDtmDeviceList list;
    for (const auto& [text, count] : cases) {
        list.LoadFromXML(text);
        EXPECT_EQ(list.GetDevices().size(), count) << text;
    }
    EXPECT_TRUE(list.GetXML().starts_with(L"<Other/>"));

    EXPECT_EQ(ERROR_OF(list.LoadFromXML(L"<!DOCTYPE FDT SYSTEM 'outside.dtd'><FDT/>")), 526);
    EXPECT_EQ(ERROR_OF(list.GetXML()), 528);
    EXPECT_EQ(ERROR_OF(list.AddDtmDevice({})), 551);
}
