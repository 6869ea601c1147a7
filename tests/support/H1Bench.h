// An H1 access that is wired, as the DTM wires it, to a simulated device. For the thread that makes it.
#pragma once

#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "dtm/channel/CommunicationProvider.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/h1/FFH1AccessSynchron.h"
#include "host/simulator/SimulatedChannel.h"
#include "tests/support/FakeDtm.h"

#include <future>

struct H1Bench
{
    using Texts = std::vector<std::wstring>;
    static constexpr std::chrono::seconds kPatience{20};

    explicit H1Bench(std::shared_ptr<host::SimulatedDevice> simulated = std::make_shared<host::SimulatedDevice>())
        : device(std::move(simulated)), channel(MakeComObject<host::CSimulatedChannel>(device))
    {
        GetLanguageSupport().SetLanguageFromFile(MakeAbsolutePath(L"NLS\\Language.xml"), L"1033", false);
        dtm.deviceType = &deviceType;
        dtm.state = EDtmState::CommunicationSet;
        dtm.communication.Reset(channel.get());
        provider.Initialize(dtm, dtm);
        h1.SetCommunicationProvider(provider);
        h1.SetDeviceNodeId(20);
        h1.RegisterVfd(L"MIB", 1);
    }

    // Runs the body where the DTM's command worker would, while this thread dispatches messages as a frame's does.
    // Returns what the body returns and throws what it throws.
    static auto OnWorker(auto body)
    {
        std::packaged_task task(body);
        CThread([&] { task(); }).Join();
        return task.get_future().get();
    }

    // Waits until every response has been delivered.
    bool Settle() const
    {
        return PumpUntil([&] { return channel->IsIdle(); }, kPatience);
    }

    // The FMS reads and writes since the last call: "2268", "400.1", "2268=42000000".
    Texts Traffic()
    {
        Texts traffic;
        for (const host::Request& request : channel->Requests()) {
            if (request.service != L"FmsReadRequest" && request.service != L"FmsWriteRequest")
                continue;
            traffic.push_back(std::to_wstring(*request.index));
            if (request.subIndex)
                traffic.back() += L"." + std::to_wstring(*request.subIndex);
            if (request.service == L"FmsWriteRequest")
                traffic.back() += L"=" + request.data;
        }
        channel->ForgetRequests();
        return traffic;
    }

    std::shared_ptr<host::SimulatedDevice> device;
    std::shared_ptr<host::CSimulatedChannel> channel;
    CDeviceType deviceType;
    CFakeDtm dtm;
    CCommunicationProvider provider;
    CFFH1AccessSynchron h1;
};
