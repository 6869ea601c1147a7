// Editing values and bringing them into the module.
#include "tests/system/Fixtures.h"

namespace {

using enum ENotification;

constexpr uint32_t kFeedAHighHigh = 0x01170001;
constexpr uint32_t kSegment1TargetMode = 0x02050001;
// Written to the module as 2436.2, in the ASCII codes of its characters.
constexpr uint32_t kSegment2Device5Tag = 0x0E240002;
constexpr uint32_t kMaintenancePriority = 0x00900012;

using Download = EitherEdition<SynchronizedDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Download);

TEST_P(Download, EditIsMarkedUntilItIsAppliedAndThenOnlyItIsWritten)
{
    const auto highLimit = [&](const wchar_t* attribute) {
        return ControlOf(client->View(1), 73).Attribute(attribute);
    };
    // Edit returns an empty text when it accepts a value and a message when it does not. A refused
    // input must leave the value unmarked.
    EXPECT_NE(client->Edit(kSegment1VoltageHigh, L"40.1"), L"");
    EXPECT_NE(client->Edit(kSegment1VoltageHigh, L"1x"), L"");
    EXPECT_EQ(highLimit(L"modified"), L"0");
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"30"), L"");
    EXPECT_EQ(highLimit(L"modified"), L"1");
    EXPECT_EQ(Online(kSegment1VoltageHigh).Attribute(L"value"), L"32.00");
    EXPECT_EQ(channel->Transcript(), Texts{});

    EXPECT_EQ(client->Apply(), L"Success");
    // The object is written whole though one limit changed. The values are single-precision
    // numbers in hexadecimal: the edited 30 is 41F00000, in second place, and the others go along
    // as they were. The low limits differ between the editions.
    const std::wstring lowLimits = edition == EEdition::Strale ? L"4190000041900000" : L"41A0000041A00000";
    // Four reads come before the write, and the written object is read back afterwards, which is
    // where the new online value comes from.
    EXPECT_EQ(channel->Transcript(),
              (Texts{L"FmsReadRequest 410", L"FmsReadRequest 411", L"FmsReadRequest 412", L"FmsReadRequest 413",
                     L"FmsWriteRequest 2268 4200000041F00000" + lowLimits, L"FmsReadRequest 2268"}));
    EXPECT_EQ(Notifications({DownloadStarted, DownloadFinished}), (Texts{L"500", L"502 Success"}));
    EXPECT_EQ(highLimit(L"value"), L"30.00");
    EXPECT_EQ(highLimit(L"modified"), L"0");
    EXPECT_FALSE(frame.IsDirty());

    const Texts audit = events.Of(L"OnAuditTrailEvent");
    ASSERT_EQ(audit.size(), 3u) << "start and end of the download, and the change";
    EXPECT_EQ(Parse(audit[2]).SelectText(L"//ChangedFrom//@fdt:display"), L"32.00");
    EXPECT_EQ(Parse(audit[2]).SelectText(L"//ChangedTo//@fdt:display"), L"30.00");

    Settle();
    EXPECT_TRUE(frame.Download());
    // With nothing left to send, the download succeeds without a write. Reads are not ruled out
    // here.
    EXPECT_EQ(Writes(), Texts{});
}

TEST_P(Download, WhatWasPreparedWithoutTheModuleIsSentWhenTheFrameAsks)
{
    frame.ReleaseCommunication();
    EXPECT_EQ(client->Edit(kFeedAHighHigh, L"31.5"), L"");
    EXPECT_EQ(client->Edit(kSegment1TargetMode, L"128"), L"");
    EXPECT_EQ(client->Edit(kSegment2Device5Tag, L"A<&'\">"), L"");
    EXPECT_EQ(client->Edit(kMaintenancePriority, L"3"), L"");
    Settle();
    EXPECT_EQ(client->Apply(), L"Success");
    // Without a channel, applying only stores the values in the project: it reports success but no
    // start of a download, and the data set then counts as modified.
    EXPECT_EQ(Notifications({DownloadStarted, DownloadFinished}), Texts{L"502 Success"});
    EXPECT_EQ(Info(L"dataSetState"), L"validModified");
    EXPECT_FALSE(frame.Download()) << "there is no channel";
    EXPECT_EQ(channel->Transcript(), Texts{});

    ASSERT_NO_FATAL_FAILURE(GoOnline());
    Settle();
    // The No calls off the first download. The edits outlast it, since the second download sends
    // them all.
    frame.Container().answers = {L"buttonNo"};
    EXPECT_FALSE(frame.Download());
    EXPECT_EQ(events.Of(L"OnErrorMessage"), Texts{Text(L"DOWNLOADING_ERROR_CANCELLED")});
    EXPECT_TRUE(frame.Download());

    Texts expected = {L"2023 41FC000041F000004199999A4199999A", L"2205.1 01", L"2436.2 413C2627223E"};
    // Both editions accept the edit of the maintenance priority, but only this one has an object
    // to write it to.
    if (edition == EEdition::Strale)
        expected.insert(expected.begin(), L"461 03");
    const Texts writes = Writes();
    ASSERT_EQ(writes.size(), expected.size()) << testing::PrintToString(writes);
    // Only the start of each write is compared. For the tag, 413C2627223E stands for the six
    // characters typed, and what follows them is left open.
    for (size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].substr(0, expected[i].size()), expected[i]);
    EXPECT_EQ(Info(L"dataSetState"), L"allDataLoaded");

    ASSERT_TRUE(client->Refresh(2, 5));
    EXPECT_TRUE(Online(kSegment2Device5Tag).Attribute(L"value").starts_with(L"A<&'\">"));
    EXPECT_EQ(ControlOf(client->View(2, 5), 20).Attribute(L"modified"), L"0");
    // The layout tag combines segment and device: 2 * 65536 + 5 = 131077.
    EXPECT_TRUE(client->Layout().SelectWhere(L"//Entry", L"tag", L"131077").Attribute(L"label").starts_with(L"A<&"));
}

TEST_P(Download, ManyLimitsOfASegmentGoAsOneView)
{
    // The devices must be in the module before the upload, or the views of segment 7 would have no
    // limits to edit. They get the addresses 17 to 46.
    for (int position = 1; position <= 30; ++position)
        module->Connect(7, position, 16 + position, "D" + std::to_string(position), 800);
    ASSERT_TRUE(frame.Upload());
    for (int position = 1; position <= 30; ++position) {
        const auto id = std::stoul(ControlOf(client->View(7, position), 33).Attribute(L"parameterID"));
        EXPECT_EQ(client->Edit(id, std::to_wstring(1000 + position)), L"");
    }
    Settle();

    EXPECT_EQ(client->Apply(), L"Success");
    Texts objects = Writes();
    for (std::wstring& write : objects)
        write.resize(write.find(L' '));
    // Thirty edits go out in five writes, one for each object that holds several devices' limits.
    EXPECT_EQ(objects, (Texts{L"5704", L"5705", L"5706", L"5707", L"5708"}));
    for (int position = 1; position <= kDevicesPerSegment; ++position) {
        // The loop runs past the thirty edited positions on purpose: a write of a whole object
        // must give the unedited devices and the low limits back their old values. Position 30
        // ends at 1030, while position 31 keeps 1200.
        EXPECT_EQ(module->Get(SignalLimitsAt(7, position)[limit::High]), position <= 30 ? 1000 + position : 1200);
        EXPECT_EQ(module->Get(SignalLimitsAt(7, position)[limit::Low]), 150);
    }
}

TEST_P(Download, RestartWithDefaultsGoesAloneAndEverythingIsReadAgain)
{
    const auto noiseLimit = [&] { return ControlOf(client->View(3), 193).Attribute(L"value"); };
    EXPECT_EQ(noiseLimit(), L"50");
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"30"), L"");
    EXPECT_EQ(client->Edit(kRestart, L"3"), L"");
    // Execute returns without waiting for the result, so the test can follow the download and then
    // the upload that the restart brings about.
    EXPECT_TRUE(client->Execute(EUICommand::eApplyChanges));
    EXPECT_EQ(client->Await(DownloadFinished), L"Success");
    EXPECT_EQ(client->AwaitUpload(), L"Success");
    EXPECT_TRUE(events.Await(L"OnUploadFinished").ends_with(L" 1"));
    // The voltage limit edited together with the restart is not sent.
    EXPECT_EQ(Writes(), Texts{L"416 03"});
    EXPECT_EQ(noiseLimit(), L"75");

    Settle();
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_EQ(Writes(), Texts{}) << "the module must not be restarted again";
}

} // namespace
