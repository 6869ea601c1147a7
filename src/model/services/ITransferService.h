// The upload and the download of a list of parameters. They run on the worker; Cancel may come from any thread.
#pragma once

#include "model/parameters/ParameterId.h"

#include <string_view>

// Failures have been logged and shown to the user; a transfer raises nothing.
enum class ETransferResult
{
    Success,
    Canceled,
    Error,
};

class ITransferService
{
public:
    virtual ~ITransferService() = default;

    // The list is kept from one transfer to the next, in this order and with any duplicates.
    virtual void AddParameter(ParameterId id) = 0;
    // Stops the transfer before its next parameter.
    virtual void Cancel() = 0;
    virtual void SetCancelText(std::wstring_view text) = 0;
};

class IUploadService : public ITransferService
{
public:
    // Reads the list into the offline memory, which stays as it was unless all of it succeeds.
    virtual ETransferResult PerformUploadFromDevice() = 0;
    // Drops unapplied edits. Always true.
    virtual bool DiscardOfflineChanges() = 0;
};

class IDownloadService : public ITransferService
{
public:
    // Writes the list from the offline memory; what was written before a failure stays in the device.
    virtual ETransferResult PerformDownloadToDevice() = 0;
    // Asks the user about unapplied edits, if there are any. True when none remain.
    virtual bool ConfirmUnappliedData() = 0;
};
