// Our frame in a window, with the installed DTM connected to a simulated module.
#include "host/Program.h"
#include "host/gui/FrameWindow.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"
#include "platform/threads/Apartment.h"

using namespace host;

namespace {

void Run()
{
    // Declared first so that it is destroyed last, after the channel, frame and window that need
    // the apartment.
    const CApartment apartment(EApartment::Ole);
    const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    CFrame frame;
    frame.OpenNew(L"T563Z");
    frame.SetAddress(kNodeAddress);
    CallForFlag(frame.Dtm(), &IDtm::PrivateDialogEnabled, VARIANT_TRUE);

    const CFrameWindow window(frame);
    frame.SetCommunication(channel.get());
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so both end the loop.
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Runs while the window and the channel still exist, before their destructors.
    frame.Release();
}

} // namespace

int main()
{
    return RunProgram(Run);
}
