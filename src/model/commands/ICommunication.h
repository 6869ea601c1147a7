// The device model's gate to the device. Transfers run on the worker, one at a time, and use the current memory.
//
// A transfer that fails has been logged and shown to the user when its error is raised. One that the device answers
// with a refusal has been shown too, but raises nothing: its result is false, as is that of a read whose reply lacks
// values. What needs no transfer counts as done.
#pragma once

#include "model/commands/ICommunicationOptimizer.h"

#include <memory>
#include <string>

enum class ETransferKind : int32_t
{
    Read = 0,
    Write = 1,
};

struct CommunicationRequest
{
    ETransferKind kind = ETransferKind::Read;
    ParameterId parameter{};
    // For the sender's own use.
    std::wstring text{};
    std::wstring secondText{};
};

class ICommunication
{
public:
    virtual ~ICommunication() = default;

    // The identifier may also name a whole record.
    virtual bool ReadParameter(ParameterId id) = 0;
    virtual bool WriteParameter(ParameterId id, bool rereadDependents) = 0;
    virtual bool HandleCommunicationRequest(const CommunicationRequest& request) = 0;

    // May be null.
    virtual ICommunicationOptimizer* GetCommunicationOptimizer() = 0;
    virtual void SetCommunicationOptimizer(std::unique_ptr<ICommunicationOptimizer> optimizer) = 0;
};
