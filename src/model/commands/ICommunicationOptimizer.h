// Remembers which parameters a queued or running read already covers, so that one command is not run twice for the
// same batch. Any thread may call it.
#pragma once

#include "model/parameters/ParameterId.h"

class ICommunicationOptimizer
{
public:
    virtual ~ICommunicationOptimizer() = default;

    virtual void Mark(ParameterId id) = 0;
    virtual void Unmark(ParameterId id) = 0;
    virtual void Reset() = 0;

    // These two raise the selector's error for a parameter without a read command.
    // Marks all that the parameter's read command brings, and tells whether any of it was unmarked.
    virtual bool NeedsRead(ParameterId id) = 0;
    // Unmarks all that the parameter's read command brings.
    virtual void UnmarkCommand(ParameterId id) = 0;
};
