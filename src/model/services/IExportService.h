// Publishes parameters as the variables of the FDT parameter document, and takes values back from one. It runs on the
// frame's thread and raises nothing.
#pragma once

#include "model/parameters/ParameterId.h"

class CDTMParameterDocument;

class IExportService
{
public:
    virtual ~IExportService() = default;

    // False when the parameter is registered already.
    virtual bool AddVariable(ParameterId id) = 0;
    // Replaces the document's ExportedVariables, with what others wrote there, by the offline values.
    virtual void ExportVariables(CDTMParameterDocument& document) = 0;
    // Sets the variables that the document marks as writable, in the current memory. The user hears of each failure.
    virtual void ImportVariables(CDTMParameterDocument& document) = 0;
};
