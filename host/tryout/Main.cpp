// Takes the installed DTM through a short working day with a simulated module, using nothing but COM.
//
//     tryout FOLDER    writes the export file and the data set there
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "host/Program.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"
#include "host/tryout/Report.h"
#include "platform/threads/Apartment.h"

#include <filesystem>
#include <fstream>

using namespace host;
using std::filesystem::path;

namespace {

void ShowMessages(const CEventLog::Event& event)
{
    if (event.name == L"OnErrorMessage")
        PrintLine(L"  The DTM reports: " + event.arguments);
}

void ShowProgress(const CEventLog::Event& event)
{
    // The client sends other notifications through the same listener. Only this one is taken to
    // carry an XML document with a message at its root.
    if (event.name == CDiagnosisClient::Name(ENotification::UploadProgress))
        PrintLine(L"  " + GetXMLLoader().LoadFromString(event.arguments).Root().Attribute(L"message"));
}

// The DTM reads the module as soon as it has a channel. Asking for an upload brings those values into the project.
void ConnectAndUpload(CFrame& frame, CDiagnosisClient& client, IFdtCommunication* channel)
{
    frame.SetAddress(kNodeAddress);
    frame.SetCommunication(channel);
    // A refused upload is not waited for, because the second test runs only if the first has
    // succeeded.
    if (!frame.Upload() || client.AwaitUpload() != L"Success")
        throw std::runtime_error("The upload failed.");
}

CXMLNode Export(CDiagnosisClient& client, const path& file)
{
    // With the old file gone, whatever is loaded below was written by this export. A file that
    // does not exist is no error for remove.
    std::filesystem::remove(file);
    // An absolute path means the same file whatever the working directory of the one who opens it.
    const path absolute = std::filesystem::absolute(file);
    const CXMLNode result = client.Export(absolute.native(), L"Trying it out");
    if (result.Attribute(L"result") != L"1")
        throw std::runtime_error("The export failed. " + CStringUtilities::ToAnsi(result.Attribute(L"detail")));
    return GetXMLLoader().LoadFromFile(absolute);
}

void Store(const DataSet& dataSet, const path& file)
{
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(dataSet.data()), static_cast<std::streamsize>(dataSet.size()));
    // A failed open or write leaves its mark on the stream, so this one test covers them as well
    // as the bytes still buffered.
    if (!stream.flush())
        throw std::runtime_error("The data set cannot be written to " + file.generic_string() + ".");
}

void TryOut(const path& folder)
{
    // Declared first and therefore destroyed last, after the client, the frame and the channel,
    // also when an exception ends the run.
    const CApartment apartment(EApartment::Ole);
    const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    CFrame frame;
    // Set before the DTM is opened, so that messages from its start are shown too.
    frame.Events().listener = ShowMessages;
    frame.OpenNew(L"T563Z");
    const auto client = CDiagnosisClient::Open(frame);
    client->notifications.listener = ShowProgress;

    PrintLine(Format(L"Uploading from a simulated T563Z at address %u", kNodeAddress));
    ConnectAndUpload(frame, *client, channel.get());

    const path exportFile = folder / L"export.xml";
    const CXMLNode exported = Export(*client, exportFile);
    PrintLine();
    PrintSegments(exported);
    PrintLine(L"\nActive alerts");
    PrintAlerts(exported);
    PrintLine(L"\nExported the values to " + exportFile.generic_wstring());

    const path dataSetFile = folder / L"dataset.bin";
    // The data set is saved after the upload, to include its values, and before the DTM is
    // released.
    Store(frame.Save(), dataSetFile);
    PrintLine(L"Saved the data set to " + dataSetFile.generic_wstring());

    frame.Release();
    PrintLine(L"Released the DTM");
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    // Without an argument both files go to the current folder. A folder that is named must exist
    // already, as none is created here.
    return RunProgram([&] { TryOut(count > 1 ? arguments[1] : L"."); });
}
