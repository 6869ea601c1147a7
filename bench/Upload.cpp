#include "bench/BareLoop.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/module/Plant.h"

using namespace host;

namespace {

// The DTM waits 500 ms before an upload, and 20 ms before its first request.
constexpr double kFixedWaits = 520;
constexpr std::chrono::milliseconds kBusDelay{20};

std::shared_ptr<CSimulatedChannel> MakeSlowChannel()
{
    auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    channel->Inject({.kind = EFault::Delay, .times = kAlways, .delay = kBusDelay});
    return channel;
}

} // namespace

void MeasureFastUpload()
{
    constexpr int kRounds = 15;
    Figure figure{"first upload, less its fixed waits", 2};
    for (int round = 0; round < kRounds; ++round) {
        const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
        CFrame frame;
        OpenWithAddress(frame);
        frame.Events().Clear();
        // With no control open, the data set's lock is all that the frame sees of a first upload. The frame waits in
        // the same way as for the bare loop.
        CEvent unlocked;
        frame.Events().listener = [&](const CEventLog::Event& event) {
            if (event.name == L"UnlockDataSet")
                unlocked.Set();
        };
        const double time = Time([&] {
            frame.SetCommunication(channel.get());
            Require(unlocked.Wait(kPatience, EPump::AllButInput), "The upload did not end.");
        });
        frame.Events().listener = nullptr;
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
    Figure figure{"first upload, a client open, 20 ms an answer", 1.05};
    // Shows how much of the allowance COM and the channel use up by themselves.
    Figure bare{"  the bare loop in the DTM's place", figure.target};
    for (int round = 0; round < kRounds; ++round) {
        const auto channel = MakeSlowChannel();
        CFrame frame;
        OpenWithAddress(frame);
        const auto client = CDiagnosisClient::Open(frame);
        figure.times.push_back(Time([&] {
            frame.SetCommunication(channel.get());
            Require(client->AwaitUpload() == L"Success", "The upload failed.");
        }));
        const std::vector<Request> requests = channel->Requests();
        frame.Release();

        figure.floors.push_back(requests.size() * kBusDelay.count() + kFixedWaits);
        bare.times.push_back(TimeBareRequests(*MakeSlowChannel(), requests) + kFixedWaits);
    }
    bare.floors = figure.floors;
    Print(figure);
    Print(bare);
}
