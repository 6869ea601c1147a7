// What a method needs of the device model around it. It owns none of that, is completed at start-up and only read
// afterwards.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>

class CMethodStore;
class ICommonServices;
class ICommunication;
class IDTMNotification;
class IOperations;
class IParameters;
class IUIManager;
class IUIService;
class IVirtualMemory;

class CMethodEnvironment
{
public:
    CMethodEnvironment(IUIManager& uiManager, IParameters& parameters, ICommunication& communication,
                       ICommonServices& services)
        : uiManager(uiManager), parameters(parameters), communication(communication), services(services)
    {}
    virtual ~CMethodEnvironment() = default;

    CMethodStore& GetMethodStore() const
    {
        if (!methodStore)
            throw std::runtime_error("No Method Store available");
        return *methodStore;
    }

    IUIManager& uiManager;
    IParameters& parameters;
    ICommunication& communication;
    ICommonServices& services;

    // Creates the device's parameters in an empty memory, in the same order as in the model's own. It runs on the
    // worker for each working copy, and should enter no names in the lookup.
    std::function<void(IVirtualMemory& memory)> createParameters;

    CMethodStore* methodStore = nullptr;
    IOperations* operations = nullptr;
    IUIService* uiService = nullptr;
    IDTMNotification* frame = nullptr;

    // How long a page that asks nothing stays.
    std::chrono::milliseconds messageDuration = std::chrono::seconds(3);
};
