#include "tests/dtm/lifecycle/TestDtm.h"

namespace {

using host::DataSet;

// A number as four bytes, a text as its byte count and its characters.
DataSet Bytes(std::initializer_list<std::variant<int, std::wstring>> fields)
{
    DataSet bytes;
    const auto append = [&](const void* data, size_t size) {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    };
    for (const auto& field : fields) {
        const auto* text = std::get_if<std::wstring>(&field);
        const int number = text ? static_cast<int>(text->size() * 2) : std::get<int>(field);
        append(&number, 4);
        if (text)
            append(text->data(), number);
    }
    return bytes;
}

const std::wstring kFormat = L"786733B6-1A38-4008-8279-35199C31106C";

TEST_F(ConfiguredDtm, SavesItsPartsInOrderAndIsCleanOnlyWhenAskedToBe)
{
    device->first.SetValue(L"one");
    Dtm().GetStatus().SetDataSetState(FdtDataSetState::AllDataLoaded);
    Dtm().GetStatus().SetIsModifiedInDevice(true);
    const DataSet expected = Bytes({kFormat, 4, 2, Dtm().GetDeviceType().WriteToXML(), 3, 1, 0, L"one", L""});

    ULARGE_INTEGER size{};
    EXPECT_EQ(device->_GetSizeMax(&size), S_OK);
    EXPECT_EQ(size.QuadPart, expected.size());
    const ComPtr<IStream> stream = host::ToStream({});
    EXPECT_EQ(device->_Save(stream, FALSE), S_OK);
    EXPECT_EQ(host::ToBytes(*stream), expected);
    EXPECT_EQ(device->_IsDirty(), S_OK);

    device->_Save(stream, TRUE);
    device->_Save(stream, TRUE);
    EXPECT_EQ(device->_IsDirty(), S_FALSE);
    EXPECT_EQ(events.Lines(), Texts{L"OnParameterChanged"});
    EXPECT_EQ(device->announced, (std::vector{4, 5, 4, 5, 4, 5}));
}

TEST_F(ConfiguredDtm, FailedSaveWritesNothingAndStaysDirty)
{
    device->second.broken = true;
    const ComPtr<IStream> stream = host::ToStream({});
    EXPECT_EQ(device->_Save(stream, TRUE), E_FAIL);
    EXPECT_EQ(host::ToBytes(*stream), DataSet{});
    EXPECT_TRUE(device->first.IsDirty());
    EXPECT_EQ(events.Lines(), Texts{});
}

TEST_F(TestDtm, LoadsEveryVersionOfTheStream)
{
    const struct
    {
        DataSet stream;
        std::wstring second;
        int state;
        bool modifiedInDevice;
    } cases[] = {
        {Bytes({kTestDeviceType, L"<a><StringObject>A1</StringObject></a>", L"<b/>"}), L"<b/>", 0, false},
        {Bytes({kFormat, 1, 1, kTestDeviceType, L"A1"}), L"", 0, false},
        {Bytes({kFormat, 2, 2, kTestDeviceType, 1, L"A1", L"B"}), L"B", 1, false},
        {Bytes({kFormat, 3, 3, kTestDeviceType, 3, 7, L"A1", L"B", L"surplus"}), L"B", 3, true},
        {Bytes({kFormat, 5, 2, kTestDeviceType, 2, 0, 0, L"A1", L"B"}), L"B", 2, false},
    };
    for (const auto& [stream, second, state, modifiedInDevice] : cases) {
        Renew();
        ASSERT_EQ(device->_Load(host::ToStream(stream)), S_OK);
        EXPECT_EQ(device->first.GetValue(), L"A1");
        EXPECT_EQ(device->second.GetValue(), second);
        EXPECT_EQ(static_cast<int>(Dtm().GetStatus().GetDataSetState()), state);
        EXPECT_EQ(Dtm().GetStatus().IsModifiedInDevice(), modifiedInDevice);
    }
    EXPECT_EQ(device->_IsDirty(), S_FALSE);
    EXPECT_EQ(device->announced, (std::vector{2, 3}));
}

TEST_F(TestDtm, StreamThatIsCutAnywhereOrForeignDoesNotLoad)
{
    const DataSet whole = Bytes({kFormat, 4, 2, kTestDeviceType, 1, 0, 0, L"A1", L"B"});
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_EQ(device->_Load(host::ToStream({whole.begin(), whole.begin() + length})), E_FAIL) << length;
    EXPECT_EQ(device->first.GetValue(), L"");

    std::wstring other = kTestDeviceType;
    other.replace(other.find(L"Test"), 4, L"Else");
    EXPECT_EQ(device->_Load(host::ToStream(Bytes({kFormat, 1, 0, other}))), E_FAIL);
    EXPECT_EQ(log.Messages().back(), L"Device type not supported");
    EXPECT_EQ(device->_Load(host::ToStream(Bytes({-1, -1}))), E_FAIL);
    EXPECT_EQ(device->_Load(nullptr), E_FAIL);
    EXPECT_EQ(Dtm().GetStatus().GetState(), EDtmState::Up);
}

TEST_F(TestDtm, ErrorsOfTheLoadReachTheFrameWithTheEnvironment)
{
    Dtm().GetNotification().SignalError(L"bad data");
    device->_Load(host::ToStream(Bytes({kFormat, 1, 0, kTestDeviceType})));
    HandOverEnvironment();
    EXPECT_EQ(events.Lines(), Texts{L"OnErrorMessage bad data"});
    EXPECT_EQ(Dtm().GetStatus().GetState(), EDtmState::Running);
}

TEST_F(ConfiguredDtm, NestedLocksReachTheFrameOnceAndTheLastUnlockSaves)
{
    CPersistenceManager& dataSet = Dtm().GetPersistenceManager();
    EXPECT_FALSE(dataSet.UnlockDataSet());
    EXPECT_TRUE(dataSet.LockDataSet() && dataSet.LockDataSet() && dataSet.UnlockDataSet());

    device->_OnLockDataSet();
    EXPECT_FALSE(dataSet.LockDataSet() || dataSet.UnlockDataSet() || dataSet.IsDataSetLocked());
    EXPECT_FALSE(Flag(&CDTMBase::_OnUnlockDataSet));

    frame->refused = {L"UnlockDataSet"};
    EXPECT_FALSE(dataSet.UnlockDataSet());
    EXPECT_TRUE(dataSet.IsDataSetLocked());
    frame->refused = {};
    frame->save = [&] { return device->_Save(host::ToStream({}), TRUE) == S_OK; };
    EXPECT_TRUE(dataSet.UnlockDataSet());
    EXPECT_EQ(events.Lines(), (Texts{L"LockDataSet", L"SaveRequest", L"UnlockDataSet", L"SaveRequest",
                                     L"OnParameterChanged", L"UnlockDataSet"}));
}

} // namespace
