/*
 * Reads and writes objects of a simulated module by index and compares the sizes, hex texts and
 * alarm values that result. The first test sets the two editions side by side. The others write to
 * a module from MakePlant and then read different indexes, because a write to one object shows in
 * others. Each test builds its own module, so no write reaches the next test.
 */
#include "host/simulator/module/Plant.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

TEST(SimulatedModule, ObjectsAndViewsHaveTheDevicesSizes)
{
    const CModule plain(EEdition::Plain), strale(EEdition::Strale);
    const std::pair<uint32_t, size_t> kCommon[] = {
        {400, 62}, {405, 4},   {408, 112}, {441, 2},   {2000, 62}, {2034, 2},  {2232, 44},  {2265, 64},
        {3771, 4}, {5100, 81}, {5101, 4},  {5102, 98}, {5103, 45}, {5104, 49}, {5105, 114}, {5808, 114},
    };
    for (const auto& [index, size] : kCommon)
        EXPECT_EQ(plain.application.objects.Read(index).size(), size) << index;

    EXPECT_EQ(plain.application.objects.Read(442).size(), 12u);
    EXPECT_EQ(plain.application.objects.Read(443).size(), 10u);
    EXPECT_THROW(plain.application.objects.Read(465), ServiceError);
    EXPECT_EQ(strale.application.objects.Read(457).size(), 15u);
    EXPECT_EQ(strale.application.objects.Read(465).size(), 12u);
    EXPECT_EQ(strale.application.objects.Read(4000).size() - plain.application.objects.Read(4000).size(), 18u);
    EXPECT_EQ(strale.application.objects.Read(4003).size() - plain.application.objects.Read(4003).size(), 38u);
    // The object holds four big-endian floats. 42000000 is 32.0 in both editions, while the last
    // two are 41A00000 (20.0) in one and 41900000 (18.0) in the other.
    EXPECT_EQ(plain.Hex(2268), L"420000004200000041A0000041A00000");
    EXPECT_EQ(strale.Hex(2268), L"42000000420000004190000041900000");
}

TEST(SimulatedModule, AlarmBitsFollowValuesAndWrittenLimits)
{
    const auto module = MakePlant();
    EXPECT_EQ(module->Hex(2264), L"00000000");
    EXPECT_EQ(module->Hex(2206), L"0000");
    EXPECT_EQ(module->Get(SegmentAt(3, segment::Alarms)), 0x01000000);
    EXPECT_EQ(module->Hex(3064), L"0000000C");
    EXPECT_EQ(module->Get(SegmentAt(2, segment::DeviceAlarms)[4]), 0x2000);
    EXPECT_EQ(module->Get(SegmentAt(6, segment::DeviceAlarms)[2]), 0x3000);

    // Sub-index 2 takes the place of one limit only. No measured value changes here, so the new
    // bits come from the limit alone.
    module->application.objects.Write(2268, 2, {0x41, 0xB0, 0x00, 0x00}); // 22 V
    EXPECT_EQ(module->Get(SegmentAt(1, segment::Alarms)), 0x40000000);
    EXPECT_EQ(module->Hex(2206), L"0200");
}

TEST(SimulatedModule, WritesChangeOnlyWhatIsWritable)
{
    const auto module = MakePlant();
    CObjectDictionary& objects = module->application.objects;
    EXPECT_THROW(objects.Write(2216, {}, Bytes(4)), ServiceError);
    EXPECT_THROW(objects.Write(2232, 3, Bytes(2)), ServiceError);

    // Filling the whole view with 0x11 reaches 2275, but 2210 still reads FFFF.
    objects.Write(5104, {}, Bytes(49, 0x11));
    EXPECT_EQ(module->Hex(2275) + module->Hex(2210), L"1111FFFF");

    objects.Write(2030, {}, {0x08, 6, 2});
    EXPECT_EQ(module->Get(SegmentAt(6, segment::Retransmissions)), 0);
    objects.Write(416, {}, {3});
    EXPECT_EQ(module->Hex(2275), L"2000");
}

} // namespace
