/*
 * Checks the services that parameters share, namely the logger and the name lookup, and the rule
 * that a factory call refused for its type leaves no trace in either memory or lookup. The fixture
 * supplies the services, the memory and the factory.
 */
#include "tests/model/parameters/MemoryFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

using CommonServices = MemoryFixture;

TEST_F(CommonServices, LoggerMapsItsLevelsOntoThoseOfTheProcess)
{
    // Levels outside 0 to 3, above as well as below, count as Trace.
    const std::pair<int, ELogLevel> cases[] = {{0, ELogLevel::Error}, {1, ELogLevel::Warning}, {2, ELogLevel::Info},
                                               {3, ELogLevel::Trace}, {7, ELogLevel::Trace},   {-1, ELogLevel::Trace}};
    for (const auto& [level, expected] : cases) {
        // A new capture in every pass makes entry 0 the one just logged.
        const LogCapture log;
        services.GetLogger().Log(EModelLogLevel{level}, L"text", L"detail");
        const LogCapture::Entry entry = log.Entries().at(0);
        EXPECT_EQ(entry.level, expected) << level;
        EXPECT_EQ(entry.source + L" " + entry.message + L" " + entry.details, L">>DeviceModel<< text detail");
    }
}

TEST_F(CommonServices, FirstNameStaysEvenWhenQuestionsComeBetweenTheEntries)
{
    INameLookup& names = services.GetLookupService();
    names.AddName(5, L"B");
    // The answer for a missing name must not be stored as its name, or the later AddName for 4
    // would come too late.
    EXPECT_EQ(names.GetNameForID(4), L"No name for 4");
    EXPECT_EQ(ERROR_OF(names.GetIDForName(L"b")), 512);

    names.AddName(5, L"A");
    names.AddName(4, L"B");
    EXPECT_EQ(names.GetNameForID(4) + names.GetNameForID(5), L"BB");
    // The second name does not replace B as the name of 5, but it still leads to 5. B, shared by 4
    // and 5, leads to 5, which had it first.
    EXPECT_EQ(names.GetIDForName(L"A"), 5u);
    EXPECT_EQ(names.GetIDForName(L"B"), 5u);
}

TEST_F(CommonServices, FactoryNeitherStoresNorNamesATypeThatIsNotItsOwn)
{
    EXPECT_FALSE(factory.CreateNumericParameterWithOptions(1, L"A", EValueType::EUInt40, 0, 9, 1, 1));
    EXPECT_FALSE(factory.CreateEnumParameter(1, L"A", EValueType::EBitEnum8));
    EXPECT_FALSE(factory.CreateBitEnumParameter(1, L"A", EValueType::EEnum8));
    EXPECT_FALSE(factory.CreateStringParameter(1, L"A", EValueType::EFFVisible, 4));
    // Parameter count, data length and lookup are checked apart, since a refusal after a partial
    // creation could leave something in one of them.
    EXPECT_EQ(memory.GetParameterCount(), 0u);
    EXPECT_EQ(memory.GetData().GetLength(), 0u);
    EXPECT_FALSE(services.GetLookupService().HasID(1));
}
