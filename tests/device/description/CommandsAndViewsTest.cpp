/*
 * Checks the tables that turn parameters, records and block views into numbered transfers, without
 * any device. The fixture fills the command and view tables for one VFD, and
 * CRecordingCommunication keeps each command it is asked to run. The tests then look commands up
 * by number or by parameter, or read a view and compare the objects it asked for. A second set of
 * services fails partway through, to show how an incomplete table is reported.
 */
#include "device/description/FFCommandInitializer.h"
#include "device/description/FFViewServiceInitializer.h"
#include "model/commands/CommandAssembler.h"
#include "model/commands/CommandSelector.h"
#include "tests/device/description/DescribedModule.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

namespace {

// Keeps the commands that are run instead of sending them.
class CRecordingCommunication : public ICommandBasedCommunication
{
public:
    explicit CRecordingCommunication(ICommonServices& services)
        : m_assembler(nullptr, nullptr, services), m_selector(services)
    {}

    CCommandAssembler& GetCommandAssembler() override { return m_assembler; }
    CCommandSelector& GetCommandSelector() override { return m_selector; }
    bool ExecuteWriteCommand(CCommandIdentifier identifier) override { return ExecuteReadCommand(identifier); }
    bool ExecuteReadCommand(CCommandIdentifier identifier) override
    {
        // A number without a command is recorded as a null pointer, not left out, so the tests may
        // dereference only what they expect to exist.
        executed.push_back(Find(identifier.command));
        return true;
    }
    CCommandIdentifier GetReadCommandIdentifier(ParameterId id) override
    {
        return m_selector.GetCommandIdentifierForParameter(id, ECommandAccess::Read);
    }
    CCommandIdentifier GetWriteCommandIdentifier(ParameterId id) override
    {
        return m_selector.GetCommandIdentifierForParameter(id, ECommandAccess::Write);
    }

    // Gives null both for an unknown number and for a command of another type. The pointer does
    // not keep the command alive; that is up to the store.
    const CFFCommand* Find(int32_t number)
    {
        return dynamic_cast<const CFFCommand*>(m_assembler.GetCommandStore().GetCommand(number).get());
    }

    std::vector<const CFFCommand*> executed;

private:
    CCommandAssembler m_assembler;
    CCommandSelector m_selector;
};

// Runs out of memory at the given entry into the name lookup, which every new command makes.
class CRunningOutServices : public ICommonServices
{
public:
    // The lookup with this number throws and those before it succeed: with 100, the first 99 pass.
    // The counter then runs below zero, so later lookups succeed again.
    explicit CRunningOutServices(int entries) : m_left(entries) {}

    IDeviceModelLogger& GetLogger() override { return m_services.GetLogger(); }
    INameLookup& GetLookupService() override
    {
        if (--m_left == 0)
            throw std::bad_alloc();
        return m_services.GetLookupService();
    }

private:
    CCommonServices m_services;
    int m_left;
};

class Transfers : public DescribedModule
{
protected:
    Transfers()
    {
        // Both tables are filled with the same tag that ReadView passes later, since views are
        // looked up by it.
        CFFViewServiceInitializer(views, L"VFD").Initialize();
        CFFCommandInitializer(bus.GetCommandAssembler(), bus.GetCommandSelector(), L"VFD").Initialize();
    }

    // "number index.subindex items bytes"
    std::wstring Describe(const CFFCommand& command) const
    {
        uint32_t bytes = 0;
        // A command knows its items but not their sizes, so the bytes are added up from the
        // parameters in memory.
        for (const CTransactionItem& item : command.GetItems())
            bytes += memory.GetPrimitiveParameter(item.parameter).GetValueSize();
        return Format(L"#%d %u.%u %u items %u bytes", command.GetNumber(), command.GetObjectIndex(),
                      command.GetSubIndex(), command.GetItems().size(), bytes);
    }

    std::vector<const CFFCommand*> ReadView(uint16_t block, uint16_t view)
    {
        views.ReadView(L"VFD", block, view);
        // Hands over the recorded commands and leaves the list empty, so each call returns only
        // what its own view caused.
        return std::exchange(bus.executed, {});
    }

    // Declared before views, which is built on it and must not outlive it.
    CRecordingCommunication bus{services};
    CFFViewService views{bus};
};

// "index" or "index.member" for each item, in decimal.
std::wstring Items(const CFFCommand& command)
{
    std::wstring text;
    // An item without a member uses the shorter format, which leaves the second number unused.
    for (const CTransactionItem& item : command.GetItems())
        text += Format(item.parameter.Member() ? L"%u.%u " : L"%u ", item.parameter.Index(), item.parameter.Member());
    return text;
}

} // namespace

TEST_F(Transfers, NumberTheCommandsWithOneGap)
{
    std::array<size_t, 2> commands{}, items{}; // reads, writes
    // Runs past the last number to show that nothing follows 9120.
    for (int32_t number = 0; number <= 9200; ++number) {
        const CFFCommand* command = bus.Find(number);
        // Numbers 0 to 1225 are 1226 commands and 2359 to 9120 are 6762. Together they are 7988,
        // the sum of the 5253 reads and 2735 writes expected below.
        ASSERT_EQ(command != nullptr, number <= 1225 || (number >= 2359 && number <= 9120)) << number;
        if (command) {
            // Serves as the array index: false counts a read, true a write.
            const bool write = command->GetAccess() == ECommandAccess::Write;
            ++commands[write];
            items[write] += command->GetItems().size();
        }
    }
    EXPECT_EQ(commands, (std::array<size_t, 2>{5253, 2735}));
    EXPECT_EQ(items, (std::array<size_t, 2>{8411, 5773}));
}

TEST_F(Transfers, SelectTheCommandsOfAParameterOrRecord)
{
    const struct
    {
        // In most of these ids the second byte is the place in the block and the low half is the
        // member. 0x02410000 has 0x41, which is 65, so in the block at 2200 it is object 2265;
        // 0x02050002 is member 2 of object 2205. The ids with 0xAC, and 0x0123, stand for the
        // block's own object at its first index.
        uint32_t id;
        // "none" means that there is no such command. A record can be readable while its member is
        // not, as with 0x01090000 and 0x01090001, and a member can be read-only in a record that
        // can be written, as with 0x02050002.
        const wchar_t* read;
        const wchar_t* write;
    } cases[] = {
        {0x01230000, L"#0 2000.0 13 items 62 bytes", L"none"},
        {0x02AC0008, L"#127 2200.8 1 items 4 bytes", L"#126 2200.8 1 items 4 bytes"},
        {0x01010000, L"#17 2001.0 1 items 2 bytes", L"none"},
        {0x01090000, L"#49 2009.0 1 items 2 bytes", L"none"},
        {0x01090001, L"none", L"none"},
        {0x011E0000, L"#107 2030.0 1 items 3 bytes", L"#108 2030.0 1 items 3 bytes"},
        {0x02050000, L"#141 2205.0 4 items 4 bytes", L"#142 2205.0 4 items 4 bytes"},
        {0x02050002, L"#145 2205.2 1 items 1 bytes", L"none"},
        {0x02410000, L"#546 2265.0 32 items 64 bytes", L"#547 2265.0 32 items 64 bytes"},
        {0x03080000, L"#1118 408.0 15 items 112 bytes", L"#1119 408.0 15 items 112 bytes"},
        {0x03250004, L"#1212 437.4 1 items 2 bytes", L"#1211 437.4 1 items 2 bytes"},
        {0x03290000, L"#1225 441.0 1 items 2 bytes", L"none"},
        {0x032A0000, L"none", L"none"},
        {0x032B0001, L"none", L"none"},
        {0x0EAC0000, L"#2359 2400.0 13 items 62 bytes", L"none"},
        {0x0E240002, L"#2483 2436.2 1 items 32 bytes", L"#2482 2436.2 1 items 32 bytes"},
        {0x11240000, L"#5377 3036.0 8 items 44 bytes", L"#5378 3036.0 8 items 44 bytes"},
        {0x14AB0000, L"#9119 3771.0 1 items 4 bytes", L"#9120 3771.0 1 items 4 bytes"},
    };
    const CCommandSelector& selector = bus.GetCommandSelector();
    for (const auto& [id, read, write] : cases) {
        SCOPED_TRACE(id);
        // Asks first whether a command exists, so an id without one never reaches the lookup,
        // whose answer would be no number to dereference.
        EXPECT_EQ(selector.HasReadCommand(id) ? Describe(*bus.Find(bus.GetReadCommandIdentifier(id).command)) : L"none",
                  read);
        EXPECT_EQ(selector.HasWriteCommand(id) ? Describe(*bus.Find(bus.GetWriteCommandIdentifier(id).command))
                                               : L"none",
                  write);
    }
}

TEST_F(Transfers, ShareCommandsOnlyBetweenModelsWithTheSameVfd)
{
    // Both use the services of the fixture, so the tag is the only thing in which the models
    // differ.
    CRecordingCommunication same(services), other(services);
    CFFCommandInitializer(same.GetCommandAssembler(), same.GetCommandSelector(), L"VFD").Initialize();
    CFFCommandInitializer(other.GetCommandAssembler(), other.GetCommandSelector(), L"").Initialize();

    // Compares addresses: models with the same tag hold the very same command, not two equal ones.
    EXPECT_EQ(same.Find(9120), bus.Find(9120));
    EXPECT_EQ(bus.Find(9120)->GetVfdTag(), L"VFD");
    // The tag is part of the command, so sharing it with this model would show the fixture's tag
    // here.
    EXPECT_EQ(other.Find(9120)->GetVfdTag(), L"");
}

TEST_F(Transfers, PlaceTheViewObjectsOfTheTransducerBlocks)
{
    // Collects the objects of both blocks in one list, view by view, so the comparison covers
    // their order as well as their content.
    std::vector<std::wstring> objects;
    for (uint16_t block : {2000, 3600})
        for (uint16_t view = 1; view <= 4; ++view)
            for (const CFFCommand* command : ReadView(block, view))
                objects.push_back(Describe(*command));

    // View commands start at 16777217, which is 0x01000001 and far above the last parameter
    // command, and go up by two within a block. The block at 2000 has four objects for its four
    // views. The one at 3600 needs nine, so at least one of its views is spread over several.
    const std::vector<std::wstring> expected{
        L"#16777217 5000.0 12 items 19 bytes",  L"#16777219 5001.0 2 items 4 bytes",
        L"#16777221 5002.0 18 items 45 bytes",  L"#16777223 5003.0 16 items 47 bytes",
        L"#16777431 5800.0 43 items 81 bytes",  L"#16777433 5801.0 2 items 4 bytes",
        L"#16777435 5802.0 23 items 98 bytes",  L"#16777437 5803.0 7 items 45 bytes",
        L"#16777439 5804.0 22 items 49 bytes",  L"#16777441 5805.0 49 items 114 bytes",
        L"#16777443 5806.0 49 items 114 bytes", L"#16777445 5807.0 49 items 114 bytes",
        L"#16777447 5808.0 49 items 114 bytes",
    };
    EXPECT_EQ(objects, expected);
}

TEST_F(Transfers, OrderTheMembersOfViewsAsTheModuleSendsThem)
{
    // The ten items with which views 1 and 3 of these blocks begin.
    const std::wstring state = L"1 5.1 5.2 5.3 5.4 6 10 11 13.1 13.2 ";
    // Ten items and then 17 and 20 make 12, the number that the placement test expects for object
    // 5000.
    EXPECT_EQ(Items(*ReadView(2000, 1).at(0)), state + L"17 20 ");
    EXPECT_EQ(Items(*ReadView(2000, 3).at(0)), state + L"14 15 16 19 21.1 21.2 22.1 22.2 ");
    EXPECT_EQ(Items(*ReadView(2000, 4).at(0)), L"1 3 4 10 23.1 23.2 23.3 23.4 24.1 24.2 24.3 24.4 25.1 25.2 28 29 ");
    EXPECT_TRUE(Items(*ReadView(2400, 1).at(0)).starts_with(state + L"64 65.1 65.2 "));
    EXPECT_EQ(Items(*ReadView(2400, 3).at(0)), state + L"14 15 16 17 18 19 20 21 22 23 24 25 26 ");
    // The second object of a view that is spread over several. It starts with item 1 again before
    // it goes on at 27.
    EXPECT_EQ(Items(*ReadView(2400, 3).at(1)), L"1 27 28 29 30 31 67 ");
    EXPECT_EQ(Items(*ReadView(2400, 4).at(0)),
              L"1 3 4 10 68.1 68.2 68.3 68.4 69.1 69.2 70.1 70.2 71.1 71.2 72.1 72.2 73.1 73.2 74.1 74.2 75.1 75.2 ");
    EXPECT_TRUE(Items(*ReadView(2400, 4).at(2)).starts_with(L"1 100.1 100.2 100.3 100.4 101 102 103.1 "));
    // Checks only the end of the long view: 0xAB is 171, the last place, in the fifth object.
    EXPECT_EQ(ReadView(2400, 4).at(4)->GetItems().back().parameter, 0x0EAB0000u);

    EXPECT_EQ(Items(*ReadView(1600, 3).at(0)), L"1 5.1 5.2 5.3 5.4 6 7.1 7.2 8.1 8.2 17.1 17.2 20.1 20.2 20.3 20.4 ");
    EXPECT_EQ(Items(*ReadView(1600, 2).at(0)), L"1 10 11 12.1 12.2 ");
    EXPECT_EQ(Items(*ReadView(1600, 4).at(0)), L"1 3 4 13 14 15 16 21 22 23 ");
    // The same item as the 23 in the line above, since 0x17 is 23. The full id also shows which
    // block it belongs to, which the text leaves out.
    EXPECT_EQ(ReadView(1600, 4).at(0)->GetItems().back().parameter, 0x0D170000u);
    EXPECT_EQ(ReadView(1600, 4).at(0)->GetObjectIndex(), 4363);
}

TEST_F(Transfers, ReachTheFirstBlockOfAKindByAViewsName)
{
    // The spellings of the prefix differ on purpose of the check: the name alone has to lead to a
    // block, as no index is given.
    for (const wchar_t* name : {L"distb_view_2", L"ditb_view_3", L"__di_view_3", L"unknown"})
        views.ReadViewByName(name);

    std::vector<uint16_t> indexes;
    // Reads the recorded list directly, so the objects of all four calls are compared together, in
    // the order in which they were asked for.
    for (const CFFCommand* command : bus.executed)
        indexes.push_back(command->GetObjectIndex());
    EXPECT_EQ(indexes, (std::vector<uint16_t>{5001, 5102, 5103, 4092}));
}

TEST(TransferTableFailure, IsLoggedOnceAndFailsTheStart)
{
    // The two ways to fill a table, each run against services that fail partway.
    const std::function<void(CRecordingCommunication&)> tables[] = {
        [](CRecordingCommunication& bus) {
            CFFCommandInitializer(bus.GetCommandAssembler(), bus.GetCommandSelector(), L"VFD").Initialize();
        },
        [](CRecordingCommunication& bus) {
            CFFViewService views(bus);
            CFFViewServiceInitializer(views, L"VFD").Initialize();
        },
    };
    for (const auto& fill : tables) {
        // Log, services and communication are new for each table. The count of one message is then
        // that table's own, and the failure comes again at the hundredth lookup.
        LogCapture log;
        CRunningOutServices services(100);
        CRecordingCommunication bus(services);
        // The failed allocation must reach the caller as error 550 and not end as a table that is
        // only partly filled.
        EXPECT_EQ(ERROR_OF(fill(bus)), 550);
        EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 1u);
    }
}
