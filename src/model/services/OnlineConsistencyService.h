// Makes the online memory consistent as a whole by reading a set of parameters in one run. The run belongs to the
// worker; everything else may be called from any thread.
#pragma once

#include "model/parameters/ParameterId.h"

#include <atomic>
#include <vector>

class ICommunication;
class IDtmContext;
class IVirtualMemory;

enum class EConsistencySelection : int32_t
{
    WithActions = 0,
    Readable = 1,
};

class IOnlineConsistencyService
{
public:
    virtual ~IOnlineConsistencyService() = default;

    // Reports its progress and result to the frame and the user interfaces; raises nothing.
    virtual bool CreateConsistentOnlineDataSet() = 0;
    virtual bool IsConsistent() const = 0;
    virtual void Invalidate() = 0;
    virtual void SetConsistent() = 0;
    // Invalidates, and stops a run before its next read.
    virtual void Cancel() = 0;
    virtual EConsistencySelection GetSelectionMode() const = 0;
    virtual void SetSelectionMode(EConsistencySelection mode) = 0;
};

class COnlineConsistencyService : public IOnlineConsistencyService
{
public:
    COnlineConsistencyService(ICommunication& communication, IDtmContext& dtm, IVirtualMemory& onlineMemory)
        : m_communication(communication), m_dtm(dtm), m_memory(onlineMemory)
    {}

    bool CreateConsistentOnlineDataSet() override;
    bool IsConsistent() const override { return m_consistent; }
    void Invalidate() override { m_consistent = false; }
    void SetConsistent() override { m_consistent = true; }
    void Cancel() override;
    EConsistencySelection GetSelectionMode() const override { return m_selection; }
    void SetSelectionMode(EConsistencySelection mode) override { m_selection = mode; }

private:
    enum class EOutcome
    {
        Success,
        Canceled,
        Error,
    };

    EOutcome ReadParameters();
    std::vector<ParameterId> WithoutCoveredReads(const std::vector<ParameterId>& ids);
    void ReportProgress(int percent);

    ICommunication& m_communication;
    IDtmContext& m_dtm;
    IVirtualMemory& m_memory;
    std::atomic<bool> m_consistent = false;
    std::atomic<bool> m_cancel = false;
    std::atomic<EConsistencySelection> m_selection = EConsistencySelection::WithActions;
};
