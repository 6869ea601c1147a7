/*
 * Checks how command assembly turns parameter values into hex requests and puts hex replies back
 * into parameters. A test registers the items of record 50 on the fixture's device, sets values,
 * and then calls Request and Reply, which work on the same item list in opposite directions. The
 * last two tests look at registration and lookup, including numbers that are taken, removed or
 * unknown.
 */
#include "model/parameters/ReferenceParameters.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ModelFixture.h"

namespace {

class Commands : public ModelFixture
{
protected:
    static constexpr ParameterId kRecord = 50;

    // The write command of a record has its own number, kWrite above the read command that Reply
    // uses.
    std::wstring Request() { return assembler.AssembleRequest(CCommandIdentifier(kRecord + CTableDevice::kWrite)); }
    void Reply(std::wstring_view hex) { assembler.DisassembleReply(CCommandIdentifier(kRecord), hex); }

    CCommandAssembler& assembler = device.GetCommandAssembler();
};

TEST_F(Commands, NumbersTravelHighByteFirstAndTextsAsStored)
{
    device.AddCommands(kRecord, {{kCount}, CTransactionItem::Constant(0x7E), {kTag}, {kVoltage}});
    Set(online, kCount, L"4660");
    Set(online, kTag, L"ABCD");
    Set(online, kVoltage, L"31.5");
    // 4660 is 0x1234, the constant gives 7E, ABCD is 41424344 and 31.5 is the float 41FC0000.
    EXPECT_EQ(Request(), L"12347E4142434441FC0000");

    // The reply has FF where the request sends the constant 7E, and the items after it are still
    // read from their places. Lower-case hex digits are accepted too.
    Reply(L"0102FF5758595A41a00000");
    EXPECT_EQ((Texts{Get(online, kCount), Get(online, kTag), Get(online, kVoltage)}),
              (Texts{L"258", L"WXYZ", L"20.00"}));
    EXPECT_EQ(Get(offline, kCount), L"0");
}

TEST_F(Commands, RequestsCarryAppliedValuesNotEdits)
{
    device.AddCommands(kRecord, {{kCount}});
    // Requests take their values from the selected memory, so the edit must be made in the offline
    // set to matter here.
    parameters.SelectMemory(EMemoryId::Offline);
    Set(offline, kCount, L"5");
    EXPECT_EQ(Request(), L"0000");
    offline.CommitEdit();
    EXPECT_EQ(Request(), L"0005");
}

TEST_F(Commands, MaskedItemsShareAFieldUntilTheyOverlapOrOutgrowIt)
{
    CParameterFactory factory(online, nullptr);
    for (const uint32_t id : {10, 11, 12, 13, 14})
        factory.CreateNumericParameter(id, L"BITS", EValueType::EUInt8);
    // Items 10 and 11 split one byte. Item 12 overlaps 11 and opens the next byte, 13 needs two
    // bytes and opens a wider field, and 14 fits into the free bits of that. The last item states
    // a width of three bytes itself.
    device.AddCommands(kRecord,
                       {{10, 0xF0}, {11, 0x0F}, {12, 0x0F}, {13, 0xFF00}, {14, 0x06}, {kCount}, {10, 0x01, -1, 3}});

    // The fields are A5, F3, 7704, BEEF and 000000. Values are shifted down to the lowest bit of
    // their mask, so 04 under mask 0x06 gives 2.
    Reply(L"A5F37704BEEF000000");
    EXPECT_EQ((Texts{Get(online, 11), Get(online, 12), Get(online, 13), Get(online, 14), Get(online, kCount)}),
              (Texts{L"5", L"3", L"119", L"2", L"48879"}));
    Set(online, 10, L"27"); // 0x1B: one bit too many for its mask
    // Mask 0xF0 keeps only B of 0x1B, and mask 0x01 keeps 1. F3 has become 03, because bits that
    // no mask covers are sent as 0.
    EXPECT_EQ(Request(), L"B5037704BEEF000001");
}

TEST_F(Commands, ShortReplyLeavesWhatItDoesNotCover)
{
    device.AddCommands(kRecord, {{kCount}, {kVoltage}, {kMode}, CTransactionItem::Constant(0), {kFlags, 0x0F}});
    Set(online, kVoltage, L"12");
    CPrimitiveParameter& voltage = online.GetPrimitiveParameter(kVoltage);
    voltage.SetTimeStamp(7);

    // After 0009 only three of the four bytes of the float remain. The voltage therefore keeps its
    // value and time stamp but loses its availability.
    Reply(L"000901FC00");
    EXPECT_EQ((Texts{Get(online, kCount), Get(online, kVoltage), Get(online, kMode)}), (Texts{L"9", L"12.00", L"0"}));
    EXPECT_EQ(voltage.GetTimeStamp(), 7);
    EXPECT_FALSE(voltage.IsValueAvailable());
    EXPECT_EQ(log.Messages().size(), 1u);

    EXPECT_NE(ERROR_OF(Reply(L"0G09")), 0);
    Reply(L"000941FC0000010002FFFF");
    EXPECT_TRUE(voltage.IsValueAvailable());
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(Commands, IndexedItemFollowsAParametersValueThroughArraysAndCollections)
{
    CParameterFactory factory(online, nullptr);
    auto& array = *factory.Add<CHARTIndexArray>(20, L"ARRAY");
    array.AddElement({0, {kCount}});
    array.AddElement({1, {21}});
    factory.Add<CStandardCollectionParameter>(21, L"COLLECTION")->AddMember(4, {{kTag}});
    // The first step takes its index from the voltage, the second is the fixed member 4. Index 0
    // ends at kCount at once; index 1 leads to the collection, where member 4 is kTag.
    device.AddCommands(kRecord, {CTransactionItem::Indexed(20, {{kVoltage, true}, {4}})});

    // 0.9 selects element 0, so the index is cut off and not rounded.
    Set(online, kVoltage, L"0.9");
    Reply(L"0102");
    Set(online, kVoltage, L"1");
    Reply(L"41424344");
    EXPECT_EQ((Texts{Get(online, kCount), Get(online, kTag), Request()}), (Texts{L"258", L"ABCD", L"41424344"}));
    Set(online, kVoltage, L"2");
    EXPECT_NE(ERROR_OF(Request()), 0);
}

TEST_F(Commands, FirstRegistrationStaysAndIsKnownByName)
{
    CCommandStore& store = assembler.GetCommandStore();
    // 29998 is found by name as 59998, which is 30000 higher, while 29999 keeps its number. The
    // pair marks the border between the two cases.
    store.AddCommand(std::make_shared<CCommand>(L"low"), 29998);
    store.AddCommand(std::make_shared<CCommand>(L"high"), 29999);
    store.AddCommand(std::make_shared<CCommand>(L"late"), 29999);
    const INameLookup& names = services.GetLookupService();
    EXPECT_EQ(names.GetIDForName(L"low"), 59998u);
    EXPECT_EQ(names.GetIDForName(L"high"), 29999u);
    EXPECT_FALSE(names.HasName(L"late"));

    // Only removal frees a number for another command.
    store.RemoveCommand(29999);
    EXPECT_FALSE(store.GetCommand(29999));
    store.AddCommand(std::make_shared<CCommand>(L"late"), 29999);
    EXPECT_EQ(store.GetCommand(29999)->GetName().Get(), L"late");

    device.GetCommandSelector().AddCommandForParameter(kCount, CCommandIdentifier(77), ECommandAccess::Read);
    EXPECT_EQ(device.GetReadCommandIdentifier(kCount), CCommandIdentifier(1));
}

TEST_F(Commands, UnknownCommandIsIgnoredButAnUnknownTransactionOrParameterIsAnError)
{
    EXPECT_EQ(Request(), L"");
    Reply(L"00");
    // Command 1 exists but has no transaction 1, which raises an error, unlike the unregistered
    // record above.
    EXPECT_EQ(ERROR_OF(assembler.AssembleRequest(CCommandIdentifier(1, 1))), 513);
    EXPECT_EQ(GuardKeep([&] { device.GetWriteCommandIdentifier(0xFFFFFFFE); }).GetMessage(),
              L"##COMMAND_SELECTOR_NO_COMMAND_WRITE");
    // The identifier is logged as a signed number, so 0xFFFFFFFE appears as -2.
    EXPECT_TRUE(log.Has(L"No command to write parameter with ID -2"));
}

} // namespace
