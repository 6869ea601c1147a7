// A frame that scans a plant has many of our DTMs at work at once.
#include "tests/system/faults/Rounds.h"
#include "tests/system/faults/Session.h"

namespace {

constexpr size_t kDtms = 20;

struct Station
{
    // The number is the module's mark: it is in a limit at the start of the upload, and in a tag at its end.
    explicit Station(size_t number) : limit(20 + number * 0.25), tag(L"Module " + std::to_wstring(number))
    {
        const EEdition edition = number % 2 ? EEdition::Strale : EEdition::Plain;
        const auto module = MakePlant(edition);
        module->nodeId = static_cast<uint8_t>(kNodeAddress + number);
        module->Set(SegmentAt(1, segment::VoltageLimits)[limit::High], limit);
        module->SetText(SegmentAt(kSegments, segment::Tag), std::string(tag.begin(), tag.end()));
        channel = MakeComObject<CSimulatedChannel>(module);
        frame.OpenNew(DeviceTypeOf(edition));
        frame.SetAddress(*module->nodeId);
        client = CDiagnosisClient::Open(frame);
    }

    bool HasFinished() const { return !frame.Events().Of(L"OnUploadFinished").empty(); }

    const double limit;
    const std::wstring tag;
    std::shared_ptr<CSimulatedChannel> channel;
    CFrame frame;
    std::shared_ptr<CDiagnosisClient> client;
};

double StoredLimit(const CFrame& frame)
{
    LONG category = 0;
    return std::stod(
        Parse(CallForText(frame.Dtm(), &IParameterAccess::GetParameterDescription, 1, kSegment1VoltageHigh, &category))
            .Root()
            .Attribute(L"value"));
}

// What the frame does to a DTM while it uploads. It finds the values from before or those of the module.
void Disturb(Station& station, double initialLimit, Round& round)
{
    Parse(CallForText(station.frame.Dtm(), &IDtmParameter::GetParameters, L"FDT"));
    station.client->View(1 + static_cast<int>(round.Below(kSegments)));
    CFrame other;
    other.Open(station.frame.Save());
    for (const double limit : {StoredLimit(station.frame), StoredLimit(other)})
        EXPECT_TRUE(limit == initialLimit || limit == station.limit) << limit;
}

void ExpectOwnValues(Station& station)
{
    SCOPED_TRACE(testing::PrintToString(station.tag));
    EXPECT_EQ(station.frame.Events().Lines({L"OnUploadFinished", L"OnErrorMessage"}),
              Texts{L"OnUploadFinished scan 1"});
    station.frame.Release();
    CFrame other;
    other.Open(station.frame.SavedDataSet());
    EXPECT_EQ(StoredLimit(other), station.limit);
    EXPECT_NE(CDiagnosisClient::Open(other)->View(kSegments).Xml().find(L'"' + station.tag), std::wstring::npos);
}

TEST(ManyDtms, UploadAtOnceAndEachEndsWithItsOwnModulesValues)
{
    Rounds(1, Rounds::kWithChannelPerProcess / kDtms).Run([](Round& round) {
        round.Announce("uploading");
        std::deque<Station> stations;
        while (stations.size() < kDtms)
            stations.emplace_back(stations.size());
        const double initialLimit = StoredLimit(stations[0].frame);
        for (Station& station : stations) {
            station.frame.SetCommunication(station.channel.get());
            ASSERT_TRUE(CallForFlag(station.frame.Dtm(), &IDtmOnlineParameter::UploadRequest, L"scan", L"FDT"));
        }

        // All requests pass through this thread, which therefore needs time between its own calls.
        std::chrono::milliseconds pause{};
        const auto deadline = std::chrono::steady_clock::now() + kDtms * kPatience;
        while (!PumpUntil([&] { return std::ranges::all_of(stations, &Station::HasFinished); }, pause)) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_LT(start, deadline);
            Disturb(stations[round.Below(kDtms)], initialLimit, round);
            pause = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        }
        std::ranges::for_each(stations, ExpectOwnValues);
    });
    EXPECT_TRUE(PumpUntil(CanUnloadDtmLibrary, kPatience));
}

} // namespace
