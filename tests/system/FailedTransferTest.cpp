// A transfer that does not get through ends with the right result, lets go of the data set, leaves the project's
// values alone, and is no obstacle to the next one.
#include "tests/system/Fixtures.h"

#include <cmath>

namespace {

using enum ENotification;

// The faults that end a transfer with "Error". Hold and Never have tests of their own, since one
// needs a cancel and the other has to wait for the time-out.
constexpr EFault kFaults[] = {EFault::DeviceError, EFault::Refuse, EFault::CommunicationError, EFault::Abort};
constexpr uint32_t kSegment3VoltageHigh = 0x0F440002;
constexpr Address kVoltage = SegmentAt(1, segment::Voltage);

class FailingTransfer : public SynchronizedDtm
{
public:
    using SynchronizedDtm::SynchronizedDtm;

protected:
    // The offline memory in a saved data set, in hexadecimal.
    std::wstring ProjectValues()
    {
        const DataSet& saved = frame.Save();
        const std::wstring_view text(reinterpret_cast<const wchar_t*>(saved.data()), saved.size() / sizeof(wchar_t));
        // The search takes only decimal digits because the name OfflineData itself contains a D,
        // which would count as the first hexadecimal digit. If the name is missing, start is npos
        // and substr throws, so a changed format does not go unnoticed.
        const size_t start = text.find_first_of(L"0123456789", text.find(L"OfflineData"));
        return std::wstring(text.substr(start, text.find_first_not_of(L"0123456789ABCDEF", start) - start));
    }

    // Asks for a transfer and lets it run into the fault. With Hold, the frame cancels while the answer is awaited.
    template <class Method>
    void RunInto(const Fault& fault, Method request)
    {
        const std::wstring before = ProjectValues();
        // Makes sure that the whole memory was found. Two empty or cut texts would also be equal
        // in the comparison after the transfer.
        ASSERT_EQ(before.size(), 39468u);
        Settle();
        channel->Inject(fault);
        ASSERT_TRUE(CallForFlag(frame.Dtm(), request, L"doomed", L"FDT"));
        // The fault must name both service and index, as the index is dereferenced here. Waiting
        // for the request proves that the transfer really reached the fault and did not end
        // earlier for another reason.
        AwaitRequest(fault.service + L' ' + std::to_wstring(*fault.index));
        if (fault.kind == EFault::Hold) {
            EXPECT_TRUE(frame.Container().locked);
            // The cancel has to use the key of the request. The held answer is let through only
            // afterwards, so it arrives at a transfer that is already cancelled.
            EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::CancelAction, L"doomed"));
            channel->ReleaseHeldResponses();
        }
        client->AwaitIdle();
        EXPECT_FALSE(frame.Container().locked);
        // Compared with EXPECT_TRUE so that a failure does not print two texts of 39468
        // characters.
        EXPECT_TRUE(ProjectValues() == before);
        EXPECT_TRUE(events.Of(L"OnProgress").back().starts_with(L"100 0 ")) << "the progress bar stays";
        EXPECT_EQ(events.Of(L"OnStartTransaction").size(), events.Of(L"OnEndTransaction").size());
        // A cancel by the frame is no error and must bring no message, while the other faults must
        // bring at least one.
        EXPECT_EQ(events.Of(L"OnErrorMessage").empty(), fault.kind == EFault::Hold);
    }

    void TryUpload(EFault kind)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        // Rounding down and adding one gives a new value on each run, such as 24.10, 25, 26. The
        // upload at the end therefore cannot pass with a value left from the run before.
        const double voltage = std::floor(module->Get(kVoltage)) + 1;
        module->Set(kVoltage, voltage);
        RunInto({.kind = kind, .service = L"FmsReadRequest", .index = 5202}, &IDtmOnlineParameter::UploadRequest);
        const bool canceled = kind == EFault::Hold;
        // A cancelled upload notifies the control twice, first with a text and then with the
        // result, but sends the frame no OnUploadFinished. A failed one notifies it once and
        // reports "doomed 0" to the frame.
        EXPECT_EQ(client->Notified(UploadFinished),
                  (canceled ? Texts{Text(L"CANCELLED"), L"Canceled"} : Texts{L"Error"}));
        EXPECT_EQ(events.Of(L"OnUploadFinished"), canceled ? Texts{} : Texts{L"doomed 0"});

        EXPECT_TRUE(frame.Upload());
        EXPECT_EQ(std::stod(Offline(kSegment1Voltage).Attribute(L"value")), voltage);
    }

    void TryDownload(EFault kind)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto inModule = [&](int number) {
            return module->Get(SegmentAt(number, segment::VoltageLimits)[limit::High]);
        };
        // One below the present limit, so that each run has something to write: 32 becomes 31,
        // then 30.
        const int wanted = static_cast<int>(inModule(1)) - 1;
        Settle();
        EXPECT_EQ(client->Edit(kSegment1VoltageHigh, std::to_wstring(wanted)), L"");
        EXPECT_EQ(client->Edit(kSegment3VoltageHigh, std::to_wstring(wanted)), L"");
        // The edits must be in the project before RunInto, which saves the values first and
        // expects them unchanged afterwards.
        ApplyWithoutSending();

        RunInto({.kind = kind, .service = L"FmsWriteRequest", .index = 2268}, &IDtmOnlineParameter::DownloadRequest);
        const bool canceled = kind == EFault::Hold;
        EXPECT_EQ(client->Notified(DownloadFinished),
                  (canceled ? Texts{Text(L"CANCELLED"), L"Canceled"} : Texts{L"Error"}));
        EXPECT_EQ(events.Of(L"OnDownloadFinished"), canceled ? Texts{} : Texts{L"doomed 0"});
        EXPECT_EQ(Info(L"dataSetState"), L"validModified");
        // The fault hits the write for segment 1, and segment 3 shows whether the transfer
        // continued. After a device error its limit is written all the same; after the other
        // faults and after a cancel it is not.
        EXPECT_EQ(inModule(3) == wanted, kind == EFault::DeviceError) << "only a refusal lets the rest go on";
        EXPECT_EQ(ControlOf(client->View(1), 73).Attribute(L"modified"), canceled ? L"0" : L"1");

        // No new edit is made: both values must still be waiting in the project for this download.
        EXPECT_TRUE(frame.Download());
        EXPECT_EQ(inModule(1), wanted);
        EXPECT_EQ(inModule(3), wanted);
    }
};

using FailedTransfer = EitherEdition<FailingTransfer>;
INSTANTIATE_FOR_BOTH_EDITIONS(FailedTransfer);

TEST_P(FailedTransfer, UploadThatIsRefusedOrAborted)
{
    for (const EFault kind : kFaults)
        TryUpload(kind);
}

TEST_P(FailedTransfer, DownloadThatIsRefusedOrAborted)
{
    for (const EFault kind : kFaults)
        TryDownload(kind);
}

TEST_P(FailedTransfer, Canceled)
{
    TryUpload(EFault::Hold);
    TryDownload(EFault::Hold);

    // A cancel that comes after the end is not meant for the next transfer.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::CancelAction, L"doomed"));
    EXPECT_EQ(client->Apply(), L"Success");
}

// These two sit out the time-out of the installed settings.
TEST_F(FailingTransfer, UploadThatTimesOut)
{
    TryUpload(EFault::Never);
}

TEST_F(FailingTransfer, DownloadThatTimesOut)
{
    TryDownload(EFault::Never);
}

TEST_F(FailingTransfer, NothingIsSentWithoutTheLockOnTheDataSet)
{
    frame.Container().refused = {L"LockDataSet"};
    EXPECT_FALSE(frame.Upload());
    EXPECT_FALSE(frame.Download());
    EXPECT_EQ(channel->Transcript(), Texts{});
    // The refused upload brings two messages, one for the lock and one for the upload itself; the
    // refused download brings only the first kind.
    EXPECT_EQ(events.Of(L"OnErrorMessage"), (Texts{Text(L"LOCKING_DATASET_FAILED_UPLOAD_PARAMETERS_NOT_PERFORMED"),
                                                   Text(L"UPLOAD_SERVICE_ERROR_DURING_UPLOAD"),
                                                   Text(L"LOCKING_DATASET_FAILED_DOWNLOAD_PARAMETERS_NOT_PERFORMED")}));
    frame.Container().refused.clear();
    EXPECT_TRUE(frame.Download());
}

TEST_F(FailingTransfer, RunningUploadTurnsOtherRequestsAwayAndIsNotDisturbed)
{
    channel->Inject({.kind = EFault::Hold, .index = 5102});
    module->Set(kVoltage, 26);
    ASSERT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::UploadRequest, L"first", L"FDT"));
    AwaitRequest(L"FmsReadRequest 5102");

    EXPECT_FALSE(frame.Download());
    // The command is accepted although an upload is running. The refusal comes later, as the
    // result of the download.
    EXPECT_TRUE(client->Execute(EUICommand::eApplyChanges));
    EXPECT_EQ(client->Await(DownloadFinished), Text(L"DOWNLOAD_CANCEL_TIP"));
    // A cancel under another key is answered with true but does not touch the upload called
    // "first", which ends with success below.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtmOnlineParameter::CancelAction, L"other"));
    EXPECT_NE(CallForText(frame.Dtm(), &IDtmParameter::GetParameters, L"FDT"), L"");

    channel->ReleaseHeldResponses();
    EXPECT_EQ(events.Await(L"OnUploadFinished"), L"first 1");
    EXPECT_EQ(Offline(kSegment1Voltage).Attribute(L"value"), L"26.00");
}

TEST_F(OfflineDtm, FirstUploadThatFailsIsMadeUpForByTheNext)
{
    module->Set(SegmentAt(8, segment::VoltageLimits)[limit::High], 29.5);
    channel->Inject({.kind = EFault::Abort, .index = 5202});
    // Setting the channel starts an upload without a request from the frame. That is why its
    // failure shows only in the change of the online state and brings no OnUploadFinished.
    frame.SetCommunication(channel.get());
    EXPECT_EQ(client->AwaitUpload(), L"Error");
    client->AwaitIdle();
    EXPECT_EQ(events.Lines({L"OnOnlineStateChanged", L"OnUploadFinished"}),
              (Texts{L"OnOnlineStateChanged 1", L"OnOnlineStateChanged 0"}));

    EXPECT_TRUE(frame.Upload());
    EXPECT_EQ(ControlOf(client->View(8), 73).Attribute(L"value"), L"29.50");
}

} // namespace
