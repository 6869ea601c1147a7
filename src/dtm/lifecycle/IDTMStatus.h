// The DTM's state and the status flags that its user interfaces show. Any thread may call it.
#pragma once

#include "base/text/FdtEnums.h"
#include "dtm/lifecycle/Condition.h"

#include <string>

class IDTMStatus
{
public:
    virtual ~IDTMStatus() = default;

    // Raises "Invalid state transition" unless forced; the current state again changes nothing. The frame is told
    // before this returns, so the caller must hold no lock.
    virtual void SetState(EDtmState state, bool force = false, std::wstring_view argument = {}) = 0;
    virtual EDtmState GetState() const = 0;
    bool IsCommunicationSet() const { return IsCommunicationSetState(GetState()); }

    // Both raise "Operation rejected by the state machine" when the current state does not allow the operation.
    virtual void VerifyCondition(ECondition condition) const = 0;
    virtual void VerifyOutgoingCondition(EOutgoingCondition condition) const = 0;

    // A change of one of these is pushed to the user interfaces; the first two also make the data set dirty.
    virtual void SetDataSetState(FdtDataSetState state) = 0;
    virtual FdtDataSetState GetDataSetState() const = 0;
    virtual void SetIsModifiedInDevice(bool modified) = 0;
    virtual bool IsModifiedInDevice() const = 0;
    virtual void SetIsCommunicating(bool communicating) = 0;

    virtual bool IsPrivateDialogEnabled() const = 0;
    virtual FdtVersionId GetFdtVersion() const = 0;

    // The DTM's tag, which names it in the log.
    virtual std::wstring GetLogSource() const = 0;
    // The frame's name for this DTM; empty before IDtm::Environment.
    virtual std::wstring GetSystemTag() const = 0;
    // The language identifier as decimal text, such as "1033".
    virtual std::wstring GetLanguage() const = 0;
};
