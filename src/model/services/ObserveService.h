// The parameters that the user has chosen to watch. Called on the frame's thread.
#pragma once

#include "model/parameters/ParameterId.h"

#include <string>
#include <vector>

class IParameters;
class IUIManager;

class IObserveService
{
public:
    virtual ~IObserveService() = default;

    // A change of the list is pushed to all user interfaces.
    virtual void AddObservedParameter(ParameterId id) = 0;
    virtual void RemoveObservedParameter(ParameterId id) = 0;
    // The ObserveUIParams document; empty when it cannot be made.
    virtual std::wstring GetObserveUIParams() = 0;
};

struct CObserveEnvironment
{
    IParameters& parameters;
    IUIManager& uiManager;
};

class CObserveService : public IObserveService
{
public:
    explicit CObserveService(const CObserveEnvironment& environment) : m_environment(environment) {}

    void AddObservedParameter(ParameterId id) override;
    void RemoveObservedParameter(ParameterId id) override;
    std::wstring GetObserveUIParams() override;

private:
    CObserveEnvironment m_environment;
    std::vector<ParameterId> m_observed;
};
