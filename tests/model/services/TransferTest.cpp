#include "model/services/AuditService.h"
#include "model/services/DownloadService.h"
#include "model/services/IIdentificationService.h"
#include "model/services/OnlineConsistencyService.h"
#include "model/services/UploadService.h"
#include "tests/support/ModelFixture.h"

namespace {

class Transfer : public ModelFixture, public IIdentificationService
{
protected:
    Transfer()
    {
        audit.StartService();
        GetLanguageSupport().SetText(L"UPLOAD_SERVICE_PROGRESS", L"up");
        GetLanguageSupport().SetText(L"DOWNLOAD_SERVICE_PROGRESS", L"down");
        device.replies = {{kCount, L"0007"}, {kVoltage, L"41FC0000"}, {kMode, L"01"}, {kTag, L"41424344"}};
        for (const ParameterId id : {kCount, kVoltage, kMode, kTag}) {
            upload.AddParameter(id);
            download.AddParameter(id);
        }
    }

    bool IsExpectedDeviceTypeConnected() override { return expectedDevice; }

    Texts Audited() const
    {
        Texts texts;
        for (const std::wstring& event : dtm.Calls(L"AuditTrailEvent"))
            texts.push_back(Select(event, L"//@fdt:display").at(0));
        return texts;
    }

    bool expectedDevice = true;
    CAuditService audit{dtm, services};
    CUpDownLoadEnvironment environment{device, parameters, services, dtm, *this, audit};
    CUploadService upload{environment};
    CDownloadService download{environment};
    COnlineConsistencyService consistency{device, dtm, online};
};

TEST_F(Transfer, UploadFillsTheDataSetAndOffersItForSaving)
{
    EXPECT_EQ(upload.PerformUploadFromDevice(), ETransferResult::Success);

    EXPECT_EQ((Texts{Get(offline, kVoltage), Get(online, kVoltage)}), (Texts{L"31.50", L"0.00"}));
    EXPECT_EQ(parameters.GetCurrentMemoryId(), EMemoryId::Online);
    EXPECT_EQ(dtm.Calls(L"Progress"), (Texts{L"up 0 1", L"up 0 1", L"up 25 1", L"up 50 1", L"up 75 1", L"up 100 0"}));
    EXPECT_EQ(Audited(), (Texts{L"Upload started.", L"Upload finished."}));
    EXPECT_EQ(dtm.Calls(L"AuditTrailTransaction"), (Texts{L"1", L"0"}));
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::AllDataLoaded);
    EXPECT_EQ(dtm.Calls(L"SaveRequest").size(), 1u);
}

TEST_F(Transfer, UploadThatDoesNotSucceedLeavesAppliedValuesAndEditsAsTheyWere)
{
    Set(offline, kCount, L"1");
    offline.CommitEdit();
    Set(offline, kCount, L"2");

    struct Case
    {
        std::function<void()> mishap;
        ETransferResult result;
        size_t reads;
        const wchar_t* audited;
    };
    const Case cases[] = {
        {[&] { upload.Cancel(); }, ETransferResult::Canceled, 1, L"Upload aborted. Before image was applied."},
        {[&] { device.refuses = {kVoltage}; }, ETransferResult::Error, 4,
         L"Error during Upload. Before image was applied."},
        {[&] { device.fails = {kVoltage}; }, ETransferResult::Error, 2,
         L"Error during Upload. Before image was applied."},
    };
    for (const Case& test : cases) {
        device.traffic.clear();
        device.onTransfer = test.mishap;
        EXPECT_EQ(upload.PerformUploadFromDevice(), test.result);
        EXPECT_EQ(device.traffic.size(), test.reads);
        EXPECT_EQ(Audited().back(), test.audited);
        EXPECT_EQ(dtm.Calls(L"Progress").back(), L"up 100 0");
        EXPECT_EQ(Get(offline, kCount), L"2");
        EXPECT_EQ(offline.GetPrimitiveParameter(kCount).GetValueData(), (std::vector<uint8_t>{1, 0}));
        EXPECT_TRUE(offline.HasCommittedChanges());
        EXPECT_EQ(parameters.GetCurrentMemoryId(), EMemoryId::Online);
    }
    EXPECT_EQ(dtm.dataSetState, FdtDataSetState::Default);
}

TEST_F(Transfer, WrongDeviceIsNeitherReadNorWritten)
{
    expectedDevice = false;
    dtm.grantsAuditTrail = false;
    EXPECT_EQ(upload.PerformUploadFromDevice(), ETransferResult::Error);
    EXPECT_EQ(dtm.Calls(), (Texts{L"Progress up 0 1", L"AuditTrailTransaction 1", L"Progress up 100 0",
                                  L"Error ##ERROR_CONNECTED_DEVICE"}));
    EXPECT_EQ(download.PerformDownloadToDevice(), ETransferResult::Error);
    EXPECT_EQ(device.traffic, Texts{});
    EXPECT_FALSE(dtm.dirty);
}

TEST_F(Transfer, DownloadWritesTheAppliedOfflineValuesAndCanBeCancelled)
{
    Set(offline, kCount, L"9");
    offline.CommitEdit();
    device.onTransfer = [&] { download.Cancel(); };
    EXPECT_EQ(download.PerformDownloadToDevice(), ETransferResult::Canceled);
    EXPECT_EQ(device.traffic, Texts{L"W1=0009"});
    EXPECT_EQ(dtm.Calls(L"Progress").back(), L"down 100 0");

    device.onTransfer = nullptr;
    EXPECT_EQ(download.PerformDownloadToDevice(), ETransferResult::Success);
    device.refuses = {kCount};
    EXPECT_EQ(download.PerformDownloadToDevice(), ETransferResult::Error);
    EXPECT_EQ(device.traffic.size(), 9u);
    EXPECT_EQ(Audited(), (Texts{L"Download started.", L"Download aborted.", L"Download started.", L"Download finished.",
                                L"Download started.", L"Download finished with error."}));
    EXPECT_FALSE(dtm.dirty);
}

TEST_F(Transfer, UnappliedEditsAreDiscardedOnCancelAndKeptOnOk)
{
    EXPECT_TRUE(download.ConfirmUnappliedData());
    EXPECT_EQ(dtm.Calls(), Texts{});

    Set(offline, kCount, L"9");
    dtm.answers = {L"buttonOk", L"buttonCancel"};
    EXPECT_FALSE(download.ConfirmUnappliedData());
    EXPECT_TRUE(offline.IsModified());
    EXPECT_TRUE(download.ConfirmUnappliedData());
    EXPECT_FALSE(offline.IsModified());

    Set(offline, kCount, L"9");
    upload.DiscardOfflineChanges();
    EXPECT_FALSE(offline.IsModified());
}

TEST_F(Transfer, ConsistencyWithNothingToReadStillAnnouncesItsRun)
{
    EXPECT_FALSE(consistency.IsConsistent());
    EXPECT_TRUE(consistency.CreateConsistentOnlineDataSet());
    EXPECT_TRUE(consistency.IsConsistent());

    Texts heard;
    for (const auto& notification : dtm.Notifications())
        heard.push_back(std::to_wstring(static_cast<int>(notification.kind)) + L" " + notification.data);
    EXPECT_EQ(heard, (Texts{L"141 ", L"140 0", L"140 100", L"142 success"}));
    EXPECT_EQ(dtm.Calls(L"Progress"), (Texts{L" 0 1", L" 100 1", L" 100 0"}));
}

TEST_F(Transfer, ConsistencyRunsEachReadCommandOnce)
{
    device.AddCommands(50, {{10}, {11}});
    for (const uint32_t id : {10, 11}) {
        CParameterFactory(online, nullptr).CreateNumericParameter(id, L"MEMBER", EValueType::EUInt8);
        device.GetCommandSelector().AddCommandForParameter(id, CCommandIdentifier(50), ECommandAccess::Read);
    }
    consistency.SetSelectionMode(EConsistencySelection::Readable);

    EXPECT_TRUE(consistency.CreateConsistentOnlineDataSet());
    EXPECT_EQ(device.traffic, (Texts{L"R1", L"R2", L"R3", L"R4", L"R5", L"R50"}));
    EXPECT_EQ(dtm.Notified(ENotification::ConsistencyProgress),
              (Texts{L"0", L"14", L"28", L"42", L"57", L"71", L"85", L"100"}));
}

TEST_F(Transfer, ConsistencyCancelAndErrorsDoNotReachTheNextRun)
{
    consistency.SetSelectionMode(EConsistencySelection::Readable);
    device.onTransfer = [&] { consistency.Cancel(); };
    EXPECT_FALSE(consistency.CreateConsistentOnlineDataSet());
    EXPECT_EQ(device.traffic, Texts{L"R1"});

    device.onTransfer = nullptr;
    device.fails = {kMode};
    EXPECT_FALSE(consistency.CreateConsistentOnlineDataSet());
    device.fails.clear();
    device.traffic.clear();
    consistency.Cancel();
    EXPECT_TRUE(consistency.CreateConsistentOnlineDataSet());
    EXPECT_EQ(device.traffic.size(), 5u);
    EXPECT_EQ(dtm.Notified(ENotification::ConsistencyFinished), (Texts{L"canceled", L"error", L"success"}));
}

} // namespace
