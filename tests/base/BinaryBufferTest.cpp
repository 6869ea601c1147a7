#include "base/buffers/BinaryData.h"

#include "tests/base/ThrownText.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kThreeBytes[] = {1, 2, 3};

} // namespace

TEST(BinaryBuffer, StoresValuesInItsByteOrder)
{
    const std::pair<EByteOrder, const wchar_t*> cases[] = {
        {EByteOrder::LittleEndian, L"443322110000803FFEFFFF010203010203"},
        {EByteOrder::BigEndian, L"112233443F800000FFFFFE030201010203"}};
    for (const auto& [order, stored] : cases) {
        CBinaryBuffer buffer;
        buffer.SetByteOrder(order);
        EXPECT_EQ(buffer.AppendUInt32(0x11223344), 0u);
        EXPECT_EQ(buffer.AppendFloat(1), 4u);
        buffer.PutInt24(-2, 8);
        EXPECT_EQ(buffer.AppendBytes(kThreeBytes), 11u);
        buffer.PutBytes(kThreeBytes, 14);

        EXPECT_EQ(buffer.ToHexString(), stored);
        EXPECT_EQ(buffer.GetUInt32(0), 0x11223344u);
        EXPECT_EQ(buffer.GetFloat(4), 1);
        EXPECT_EQ(buffer.GetInt24(8), -2);
        EXPECT_EQ(buffer.GetUInt24(8), 0xFFFFFEu);
    }
}

TEST(BinaryBuffer, PadsAValueThatRunsPastTheEnd)
{
    CBinaryBuffer buffer;
    buffer.AppendUInt64(UINT64_MAX);
    buffer.SetBytes(kThreeBytes);
    EXPECT_EQ(buffer.GetUInt32(1), 0x0302u);
    buffer.SetByteOrder(EByteOrder::BigEndian);
    EXPECT_EQ(buffer.GetUInt32(1), 0x02030000u);
    EXPECT_EQ(ThrownText([&] { buffer.GetUInt8(3); }), "Invalid index at CBinaryBuffer::Read");

    buffer.PutUInt8(9, 8);
    EXPECT_EQ(buffer.ToHexString(), L"010203000000000009") << "growing clears what the longer content left behind";
}

TEST(BinaryBuffer, ARefusedPutChangesNothing)
{
    CBinaryBuffer buffer;
    buffer.SetBytes(kThreeBytes);
    const CBinaryBuffer before = buffer;
    EXPECT_THROW(buffer.PutInt24(8388608, 0), std::range_error);
    EXPECT_THROW(buffer.PutInt24(-8388609, 0), std::range_error);
    EXPECT_THROW(buffer.PutUInt24(16777216, 0), std::range_error);
    EXPECT_THROW(buffer.PutUInt32(1, 0xFFFFFFFE), std::range_error);
    EXPECT_EQ(ThrownText<std::bad_alloc>([&] { buffer.EnsureSize(SIZE_MAX); }),
              "No memory at CBinaryBuffer::EnsureSize");
    EXPECT_TRUE(buffer == before);
    buffer.PutInt24(-8388608, 0);
    EXPECT_FALSE(buffer == before);
}

TEST(BinaryData, ChecksRangesUnderItsOwnName)
{
    CBinaryData data(8);
    EXPECT_EQ(data.GetCapacity(), 8u);
    EXPECT_EQ(data.ToHexString(), L"");
    EXPECT_EQ(ThrownText([&] { data.GetUInt8(0); }), "Invalid index at CBinaryData::Read");
    EXPECT_EQ(ThrownText([&] { data.AppendInt24(-8388609); }), "Value is too large for an Int24");
    EXPECT_EQ(ThrownText([&] { data.AppendUInt24(16777216); }), "Value is too large for an UInt24");
    EXPECT_THROW(data[0], std::invalid_argument);

    data.FromHexString(L"01 02 03", true);
    EXPECT_EQ(data.ToHexString(1, 10), L"0203");
    EXPECT_THROW(data.ToHexString(4, 1), std::runtime_error);
}

TEST(BinaryData, ATextMustLieInsideTheContent)
{
    CBinaryData data;
    data.SetByteOrder(EByteOrder::BigEndian);
    EXPECT_EQ(data.WriteString(L"AB", 0), 8u);
    EXPECT_EQ(data.ToHexString(), L"0000000241004200");
    size_t consumed = 0;
    EXPECT_EQ(data.ReadString(0, consumed), L"AB");
    EXPECT_EQ(consumed, 8u);

    for (const uint32_t count : {3u, 0x80000001u}) {
        data.PutUInt32(count, 0);
        EXPECT_EQ(ThrownText([&] { data.ReadString(0, consumed); }), "Invalid index at CBinaryData::Read");
    }
}

TEST(BinaryData, TravelsThroughAVariant)
{
    const _variant_t variant = CBinaryData(kThreeBytes).ToVariant();
    CBinaryData data;
    data.FromVariant(variant);
    EXPECT_EQ(data.ToHexString(), L"010203");
    EXPECT_EQ(variant.parray->cLocks, 0u);

    EXPECT_THROW(data.FromVariant(_variant_t(1L)), std::invalid_argument);
    EXPECT_FALSE(data.IsEmpty());
    data.FromVariant(CBinaryData().ToVariant());
    EXPECT_TRUE(data.IsEmpty());
}
