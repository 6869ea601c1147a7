/*
 * Times how long a DTM takes to export its data to a file and to compare itself with that file,
 * after one upload has given it data. The floor for both is loading and saving the same file with
 * MSXML alone. The export has to come first in each round, because the compare and the floor read
 * the file that it writes.
 */
#include "base/xml/Msxml.h"
#include "base/xml/XmlLoader.h"
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"

#include <filesystem>

using namespace host;
namespace fs = std::filesystem;

namespace {

// An odd count has a true middle: the median is the eleventh of 21 sorted times.
constexpr int kRounds = 21;

void LoadAndSave(const fs::path& from, const fs::path& to)
{
    const ComPtr<IXMLDOMDocument> document(GetXMLLoader().LoadFromFile(from).Get());
    CheckResult(document->save(ToVariant(to.native())));
}

} // namespace

void MeasureFiles()
{
    const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    CFrame frame;
    OpenWithAddress(frame);
    const auto client = CDiagnosisClient::Open(frame);
    frame.SetCommunication(channel.get());
    Require(frame.Upload(), "The upload failed.");

    const fs::path file = fs::temp_directory_path() / L"bench-export.xml";
    const fs::path copy = fs::temp_directory_path() / L"bench-copy.xml";
    Figure exporting{"export", 10};
    Figure comparing{"compare", 10};
    for (int round = 0; round < kRounds; ++round) {
        CXMLNode result;
        exporting.times.push_back(Time([&] { result = client->Export(file.native(), L"Measuring"); }));
        Require(result.Attribute(L"result") == L"1", "The export failed.");
        comparing.times.push_back(Time([&] { result = client->Compare(file.native()); }));
        Require(result.Attribute(L"result") == L"1", "The compare failed.");
        exporting.floors.push_back(Time([&] { LoadAndSave(file, copy); }));
        // Both files go, so that the next round creates them anew instead of overwriting them.
        fs::remove(file);
        fs::remove(copy);
    }
    // One load and save is the floor for both kinds of work, so it is timed just once a round.
    comparing.floors = exporting.floors;
    Print(exporting);
    Print(comparing);
    frame.Release();
}
