// The fixture OfflineDtm as an object, for tests that need a new DTM in every round; and the check that ends a round.
#pragma once

#include "tests/system/Fixtures.h"
#include "tests/system/faults/Rounds.h"

class Session : public OfflineDtm
{
public:
    explicit Session(std::shared_ptr<CModule> module = MakePlant()) : OfflineDtm(EEdition::Plain, std::move(module))
    {
        SetUp();
    }
    ~Session() override { EXPECT_NO_THROW(TearDown()); }

    using OfflineDtm::channel, OfflineDtm::client, OfflineDtm::events, OfflineDtm::frame, OfflineDtm::module;
    using OfflineDtm::GoOnline, OfflineDtm::Settle;

private:
    void TestBody() override {}
};

// For a TEST_P whose parameter is its share of the rounds.
template <class Fixture>
class InShares : public testing::WithParamInterface<Share>, public Fixture
{};

#define INSTANTIATE_IN_SHARES(suite, parts) INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(Shares(parts)))

// The parameters' values, which come last in a data set.
inline std::wstring ValuesIn(const DataSet& saved)
{
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(saved.data()), saved.size() / sizeof(wchar_t));
    return std::wstring(text.substr(text.rfind(L"<DeviceModel")));
}

// Another DTM takes the data set without complaint, and saves the same values.
inline void ExpectLoads(const DataSet& saved)
{
    CFrame other;
    other.Open(saved);
    EXPECT_EQ(other.Events().Of(L"OnErrorMessage"), Texts{});
    EXPECT_TRUE(ValuesIn(other.Save()) == ValuesIn(saved)) << "loading has changed the values";
    other.Release();
}
