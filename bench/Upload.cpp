#include "bench/BareLoop.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/module/Plant.h"

using namespace host;

namespace {

// The DTM waits 500 ms before an upload, and 20 ms before its first request.
constexpr double kFixedWaits = 520;

} // namespace

void MeasureFastUpload()
{
    constexpr int kRounds = 9;
    Figure figure{"first upload, less its fixed waits", 2};
    for (int round = 0; round < kRounds; ++round) {
        const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
        CFrame frame;
        OpenWithAddress(frame);
        frame.Events().Clear();
        // With no control open, the data set's lock is all that the frame sees of a first upload.
        const double time = Time([&] {
            frame.SetCommunication(channel.get());
            frame.Events().Await(L"UnlockDataSet");
        });
        Require(frame.Events().Of(L"OnErrorMessage").empty(), "The upload failed.");
        const std::vector<Request> requests = channel->Requests();
        frame.Release();

        figure.times.push_back(time - kFixedWaits);
        figure.floors.push_back(TimeBareRequests(*MakeComObject<CSimulatedChannel>(MakePlant()), requests));
    }
    Print(figure);
}

void MeasureSlowUpload()
{
    constexpr int kRounds = 3;
    constexpr std::chrono::milliseconds kDelay{20};
    Figure figure{"first upload, a client open, 20 ms an answer", 1.05};
    for (int round = 0; round < kRounds; ++round) {
        const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
        channel->Inject({.kind = EFault::Delay, .times = kAlways, .delay = kDelay});
        CFrame frame;
        OpenWithAddress(frame);
        const auto client = CDiagnosisClient::Open(frame);
        figure.times.push_back(Time([&] {
            frame.SetCommunication(channel.get());
            Require(client->AwaitUpload() == L"Success", "The upload failed.");
        }));
        figure.floors.push_back(channel->Requests().size() * kDelay.count() + kFixedWaits);
        frame.Release();
    }
    Print(figure);
}
