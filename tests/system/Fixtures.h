// The installed DTM in a frame, with a diagnosis client open on it and a simulated module to talk to.
//
//     TEST_F(OnlineDtm, RefusedWriteFailsTheDownload)
//     {
//         client->TakeOverDeviceValues();
//         client->Edit(kSegment1VoltageHigh, L"30");
//         channel->Inject({.kind = EFault::DeviceError, .service = L"FmsWriteRequest"});
//         EXPECT_EQ(client->Apply(), L"Error");
//     }
//
// Every test ends with an orderly release, unless it has released the DTM itself, and with checks that hold always.
// Whatever the frame and the client are told, and every page that the client gets, goes through ExpectFinishedTexts.
#pragma once

#include "base/xml/XmlLoader.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"
#include "platform/threads/Wait.h"

#include <gtest/gtest.h>

using namespace host;

constexpr unsigned kNodeAddress = 20;
constexpr uint32_t kSegment1Voltage = 0x02100000;
constexpr uint32_t kSegment1VoltageHigh = 0x02440002;
constexpr uint32_t kRestart = 0x03100000;

// The pages other than the segments' 1 to 8, and the kinds of view.
constexpr int kResourcePage = 9, kSystemPage = 10, kHomePage = 11;
constexpr int kDiagnosisMode = 2, kAllInOneMode = 3;

inline const wchar_t* DeviceTypeOf(EEdition edition)
{
    return edition == EEdition::Strale ? L"T563Z Strale" : L"T563Z";
}

inline CXMLNode Parse(std::wstring_view document)
{
    return GetXMLLoader().LoadFromString(document);
}

// The control of a page that has this tag.
inline CXMLNode ControlOf(const CXMLNode& page, int tag)
{
    return page.SelectWhere(L".//ControlData", L"tag", std::to_wstring(tag));
}

inline bool Contains(std::wstring_view text, std::wstring_view part)
{
    return text.find(part) != text.npos;
}

// The words around the first language key or format that was left in a text; empty when there is none.
std::wstring FindUnfinishedText(std::wstring_view text);
void ExpectFinishedTexts(std::wstring_view text);

// Whether no object and no thread of the DTM library is left.
bool CanUnloadDtmLibrary();

// In the state Configured, with the module's address set. The module is MakePlant's.
class OfflineDtm : public testing::Test
{
public:
    explicit OfflineDtm(EEdition edition = EEdition::Plain) : OfflineDtm(edition, MakePlant(edition)) {}
    OfflineDtm(EEdition edition, std::shared_ptr<CModule> module);

protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the communication and waits until the first upload has succeeded.
    void GoOnline();
    // Waits until the DTM has sent a request whose line of the transcript starts so, such as "FmsReadRequest 5102".
    void AwaitRequest(std::wstring_view request) const;
    // Waits until the DTM has nothing left to do, then forgets the events, notifications and requests so far.
    void Settle();
    // Has the client send a command, and waits until it has been carried out.
    void Command(EUICommand command, std::wstring_view data = {}) const;

    // The lines of the channel's transcript that start so, without that start and the blank after it.
    Texts Requests(std::wstring_view service) const;
    Texts Writes() const { return Requests(L"FmsWriteRequest"); }
    // The client's notifications of these kinds, each as "number value".
    Texts Notifications(std::initializer_list<ENotification> kinds) const;
    // The DTM's text for a key, one of its items, and an attribute of its state document.
    std::wstring Text(std::wstring_view key) const;
    std::wstring Item(std::wstring_view key) const;
    std::wstring Info(std::wstring_view attribute) const;
    // The ControlData of a parameter, from the data set or as last read from the module.
    CXMLNode Offline(uint32_t parameterId) const { return Describe(1, parameterId); }
    CXMLNode Online(uint32_t parameterId) const { return Describe(2, parameterId); }

    const EEdition edition;
    const std::shared_ptr<CModule> module;
    const std::shared_ptr<CSimulatedChannel> channel = MakeComObject<CSimulatedChannel>(module);
    CFrame frame;
    CEventLog& events = frame.Events();
    std::shared_ptr<CDiagnosisClient> client;

private:
    CXMLNode Describe(LONG memory, uint32_t parameterId) const;
};

// After the first upload, of which nothing is remembered. The data set still has its defaults.
class OnlineDtm : public OfflineDtm
{
public:
    using OfflineDtm::OfflineDtm;

protected:
    void SetUp() override;
};

// The same, but the data set has taken over the module's values: the start of every edit.
class SynchronizedDtm : public OnlineDtm
{
public:
    using OnlineDtm::OnlineDtm;

protected:
    void SetUp() override;
    // Applies the edits while the module does not say who it is, which leaves them for a download.
    void ApplyWithoutSending();
};

// For TEST_P with INSTANTIATE_FOR_BOTH_EDITIONS(Suite).
template <class Fixture>
class EitherEdition : public testing::WithParamInterface<EEdition>, public Fixture
{
protected:
    EitherEdition() : Fixture(GetParam()) {}
};

#define INSTANTIATE_FOR_BOTH_EDITIONS(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(EEdition::Plain, EEdition::Strale),                              \
                             [](const auto& info) { return info.param == EEdition::Plain ? "Plain" : "Strale"; })
