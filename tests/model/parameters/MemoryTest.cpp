/*
 * Tests how a memory keeps the bytes of its parameters and tells others about them. Bytes arrive
 * by an edit or as received data; the tests then compare the buffers, the parameter's state, the
 * notifications recorded by the fake DTM and the captured log. Add numbers parameters from 1 in
 * order of creation, so literal identifiers such as Ids{1} depend on the order of the Add calls.
 * Hooks objects append to one string of the fixture, which makes the order of calls across several
 * objects visible.
 */
#include "model/parameters/Parameters.h"
#include "model/parameters/ReferenceParameters.h"
#include "tests/model/parameters/MemoryFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

using enum EValueType;
using Ids = std::vector<ParameterId>;
using Texts = std::vector<std::wstring>;

namespace {

// Plays every hook of a parameter and writes down what it is asked.
struct Hooks : IAttachedAction, IValueCheck, IParameterObserver, IEditActionExecutor
{
    explicit Hooks(std::wstring& calls) : calls(calls) {}

    void SetContext(CMenuBuilder*) override { calls += L"context "; }
    void OnValueChanged() override { calls += L"changed "; }
    void OnValueReceived() override { calls += L"received "; }
    void OnValueChanged(ParameterId, EMemoryId) override { calls += L"seenChanged "; }
    void OnValueReceived(ParameterId, EMemoryId) override { calls += L"seenReceived "; }
    InputResult Check(CPrimitiveParameter&) override
    {
        calls += L"check ";
        return InputResult::Refused(L"bad");
    }
    bool OnRefused(CPrimitiveParameter&) override { return false; }
    bool Execute(uint32_t actionId, std::wstring_view progId) override
    {
        // Action 13 plays the one that fails, to show what the caller does with an exception.
        if (actionId == 13)
            throw std::runtime_error("unlucky");
        calls += progId;
        return true;
    }

    std::wstring& calls;
};

} // namespace

class Memory : public MemoryFixture
{
protected:
    Memory()
    {
        memory.SetUIManager(&dtm);
        memory.AddUIControl(L"Ui");
    }

    CFakeDtm dtm;
    LogCapture log;
    std::wstring calls;
};

TEST_F(Memory, AnEditStaysInTheCopyUntilItIsCommitted)
{
    auto& edited = Add<CUInt8Parameter>();
    auto& received = Add<CUInt16Parameter>();
    EXPECT_FALSE(memory.DiscardEdit());
    memory.BeginEdit();

    edited.SetValue(7);
    // Received bytes reach both the primary buffer and the open copy, so the edited 07 and the
    // received 3412 appear together in GetData.
    Receive(received, L"3412");
    EXPECT_EQ(memory.GetBuffer(EBuffer::Primary).ToHexString(), L"003412");
    EXPECT_EQ(memory.GetData().ToHexString(), L"073412");
    // GetValueData gives the primary byte while the edit is open, and the received parameter 2
    // does not count as modified.
    EXPECT_EQ(edited.GetValueData(), std::vector<uint8_t>{0});
    EXPECT_EQ(memory.GetModifiedParameterIds(), Ids{1});

    EXPECT_TRUE(memory.DiscardEdit());
    // After the discard nothing is left to commit. The next edit needs no new BeginEdit, and the
    // received 3412 outlives the discard.
    EXPECT_FALSE(memory.CommitEdit());
    EXPECT_FALSE(memory.HasCommittedChanges());

    edited.SetValue(8);
    EXPECT_TRUE(memory.CommitEdit());
    EXPECT_TRUE(memory.HasCommittedChanges());
    EXPECT_FALSE(memory.IsModified());
    EXPECT_EQ(memory.GetBuffer(EBuffer::Primary).ToHexString(), L"083412");
}

TEST_F(Memory, ShortDataRaisesAndChangesNothing)
{
    auto& number = Add<CUInt32Parameter>();
    // Two bytes for a four-byte value: the length has to be tested before the first byte is
    // written, or the value would be left half new.
    EXPECT_THROW(Receive(number, L"0102"), std::runtime_error);
    EXPECT_EQ(Stored(number), L"00000000");
    EXPECT_EQ(number.GetValueState(), EValueState::Initial);

    // SetData takes two bytes although the parameter needs four; the reads then raise instead of
    // running past the end.
    CBinaryBuffer damaged;
    damaged.AppendUInt16(1);
    memory.SetData(damaged);
    EXPECT_THROW(number.GetValue(), std::runtime_error);
    EXPECT_THROW(number.GetValueData(), std::runtime_error);
}

TEST_F(Memory, EveryReceivedValueIsAnnouncedButDependentsOnlyOnAChange)
{
    auto& source = Add<CUInt8Parameter>();
    source.AddDependentParameter(Add<CUInt8Parameter>());
    // Clears the time stamp, so that the check below shows that even an unchanged value renews it.
    source.SetTimeStamp(0);
    Receive(source, L"00");
    EXPECT_NEAR(source.GetTimeStamp(), std::time(nullptr), 60);
    // The step from 00 to 01 is the first change, so this receipt adds 1 and the dependent 2,
    // while the earlier one added just 1.
    Receive(source, L"01");
    EXPECT_EQ(dtm.Notified(ENotification::ParameterChanged), (Texts{L"1", L"1", L"2"}));
}

TEST_F(Memory, PropertiesAreAnnouncedOnRequestAndThroughTheFilter)
{
    struct : INotificationFilter
    {
        bool Accepts(ParameterId, std::wstring_view progId) override { return progId == L"Other"; }
    } filter;
    memory.AddUIControl(L"Other");
    memory.SetNotificationFilter(&filter);

    auto& number = Add<CUInt8Parameter>();
    number.SetLabel(L"quiet");
    number.SetNotify(true);
    number.SetPreReadAction(5);
    number.SetLabel(L"loud");
    // The label set before SetNotify and the pre-read action go unannounced. ASSERT ends the test
    // on a mismatch, because the next line reads element 0.
    ASSERT_EQ(dtm.Notified(ENotification::PropertyChanged), Texts{L"1"});
    EXPECT_EQ(dtm.Notifications()[0].progId, L"Other");
}

TEST_F(Memory, HooksRunInOrderAndOnlyForANewValue)
{
    auto& number = Add<CUInt8Parameter>();
    Hooks observer(calls);
    number.AttachAction(std::make_unique<Hooks>(calls));
    number.SetValueCheck(std::make_unique<Hooks>(calls));
    number.AddObserver(observer);

    memory.InitializeAttachedActions(nullptr);
    // Initializing runs the attached action without check or observer. The exchange empties the
    // string, so the next expectation sees just the calls made after it.
    EXPECT_EQ(std::exchange(calls, {}), L"context changed ");
    number.SetValue(1);
    number.SetValue(1);
    // The second SetValue(1) runs no hook. For the first, the attached action comes before the
    // check, and the observer is told last.
    EXPECT_EQ(std::exchange(calls, {}), L"changed check seenChanged ");
    EXPECT_EQ(dtm.Notified(ENotification::ParameterActionsRan), Texts{L"1"});
    Receive(number, L"01");
    Receive(number, L"02");
    EXPECT_EQ(std::exchange(calls, {}), L"received check seenReceived ");

    // The check refuses, yet ValidateValue answers true until refused values are to be reported.
    EXPECT_TRUE(number.ValidateValue());
    number.SetReportRefusedValues(true);
    EXPECT_FALSE(number.ValidateValue());
    number.EnableActions(false);
    EXPECT_FALSE(number.RunAttachedActions());
}

TEST_F(Memory, AFailingEditActionIsLoggedNotThrown)
{
    auto& number = Add<CUInt8Parameter>();
    Hooks executor(calls);
    EXPECT_TRUE(number.ExecutePreEditAction());
    number.SetPreEditAction(1, &executor);
    number.SetPostEditAction(13, &executor);
    EXPECT_TRUE(number.ExecutePreEditAction());
    EXPECT_EQ(calls, L"Ui");
    EXPECT_FALSE(number.ExecutePostEditAction());
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(Memory, TheUnitComesFromTheKeyElseFromTheUnitParameter)
{
    auto& unit = Add<CEnum16Parameter>();
    unit.AddPossibleValue(0, L"volt", L"");
    auto& number = Add<CFloatParameter>();
    EXPECT_EQ(number.GetUnitText(), L"");
    number.SetUnitParameter(&unit);
    // The unit parameter holds 0, whose entry is volt. A key set on the number itself wins, though
    // the unit parameter stays attached.
    EXPECT_EQ(number.GetUnitText(), L"##volt");
    number.SetUnit(L"mV");
    EXPECT_EQ(number.GetUnitText(), L"##mV");
}

TEST_F(Memory, LookupsTellUnknownFromWrongKind)
{
    Add<CImageParameter>(CSharedText(L"picture"));
    auto& bits = Add<CBitEnum8Parameter>();
    Add<COctetStringParameter>(1u);

    // An unknown identifier gives null but is logged too, which accounts for the first of the two
    // access violations below.
    EXPECT_EQ(memory.GetParameter(9), nullptr);
    EXPECT_THROW(memory.GetPrimitiveParameter(9), std::runtime_error);
    EXPECT_THROW(memory.GetPrimitiveParameter(1), std::runtime_error);
    EXPECT_EQ(log.Messages(), (Texts{L"Access violation!", L"Access violation!", L"Type violation!"}));
    EXPECT_EQ(log.Entries().back().source, L">>DeviceModel<<");
    EXPECT_EQ(&memory.GetNumericParameter(2), &bits);
    EXPECT_THROW(memory.GetNumericParameter(3), std::runtime_error);
    EXPECT_THROW(memory.GetParameterAt(3), std::runtime_error);
}

TEST_F(Memory, ATakenIdentifierPassesOnAndTheOldParameterStaysUsable)
{
    auto* first = factory.CreateNumericParameter(5, L"A", EUInt8);
    // The identifier now leads to the second parameter, while the first keeps its storage and
    // still takes input. Both count, hence 2 below.
    auto* second = factory.CreateNumericParameter(5, L"B", EUInt8);
    EXPECT_EQ(log.Messages(), Texts{L"Access violation!"});
    EXPECT_EQ(memory.GetParameter(5), second);
    EXPECT_EQ(Enter(*first, L"3"), L"3");
    EXPECT_EQ(factory.CreateNumericParameter(6, L"C", EUInt40), nullptr);
    EXPECT_EQ(memory.GetParameterCount(), 2u);

    INameLookup& names = services.GetLookupService();
    // Both directions keep their first entry: 5 stays A although B was created with it, and B
    // stays 5 although 1 is added under that name.
    EXPECT_EQ(names.GetNameForID(5), L"A");
    EXPECT_EQ(names.GetIDForName(L"B"), 5u);
    names.AddName(1, L"B");
    EXPECT_EQ(names.GetIDForName(L"B"), 5u);
    EXPECT_EQ(names.GetNameForID(1), L"B");
    EXPECT_EQ(names.GetNameForID(42), L"No name for 42");
    EXPECT_EQ(ERROR_OF(names.GetIDForName(L"b")), 512);
}

TEST_F(Memory, TheSetStandsForTheSelectedMemory)
{
    CVirtualMemory offline(nullptr, nullptr, L"Offline", false);
    for (const uint32_t id : {30u, 0x80000000u, 10u}) {
        // The last argument is the default, stored at once: 30 holds 0 as in the offline memory,
        // the other two hold 1 and so differ.
        factory.CreateNumericParameterWithOptions(id, L"N", EUInt8, 0, 255, 1, id == 30 ? 0 : 1);
        CParameterFactory(offline, nullptr).CreateNumericParameter(id, L"N", EUInt8);
    }
    CParameters set;
    EXPECT_THROW(set.GetParameter(10), std::runtime_error);
    EXPECT_TRUE(set.AddMemory(memory, EMemoryId::Online));
    EXPECT_TRUE(set.AddMemory(offline, EMemoryId::Offline));
    EXPECT_FALSE(set.AddMemory(offline, EMemoryId::Online));
    EXPECT_THROW(set.SelectMemory(EMemoryId::Mib), std::runtime_error);
    EXPECT_EQ(&offline.GetLock(), &memory.GetLock());

    set.SelectMemoryLike(CVirtualMemory(nullptr, nullptr, L"Offline", true));
    EXPECT_EQ(set.GetCurrentMemoryId(), EMemoryId::Offline);
    // Sorted as unsigned numbers, not by creation: 0x80000000 comes after 10.
    EXPECT_EQ(set.GetDifferingParameterIds(memory), (Ids{10, 0x80000000}));
}

TEST_F(Memory, ReferencesAreFollowedToTheirEndOrRefused)
{
    using enum EReferenceKind;
    auto& target = Add<CUInt8Parameter>();                  // 1
    Add<CFloatParameter>().SetValue(2.9f);                  // 2
    auto& collection = Add<CStandardCollectionParameter>(); // 3
    auto& array = Add<CHARTIndexArray>();                   // 4
    collection.AddMember(7, {{1}});
    // The trailing true makes 2 the identifier of a parameter that supplies the index. Its 2.9 is
    // cut to 2, element 2 leads to member 7 of the collection, and that member to parameter 1.
    array.AddElement({1, {4, ArrayElement, 2, true}});
    array.AddElement({2, {3, CollectionMember, 7}});
    array.AddElement({3, {3, CollectionMember}});
    EXPECT_EQ(&array.GetParameterAtIndex(1), &target);
    EXPECT_EQ(&array.GetParameterAtIndex(3), &collection);
    EXPECT_THROW(collection.GetMemberParameter(8), std::runtime_error);

    array.AddElement({4, {4, ArrayElement, 4}});        // a circle
    array.AddElement({5, {1, ArrayElement, 0}});        // not an array
    array.AddElement({6, {4, ArrayElement, 99, true}}); // no selector
    // Index 7 was not added at all. It gives the same error as the broken references, and
    // following the circle has to end.
    for (const int32_t index : {4, 5, 6, 7})
        EXPECT_EQ(ERROR_OF(array.GetParameterAtIndex(index)), 512) << index;
}
