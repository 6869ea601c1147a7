// Copies a list of parameters from the device into the data set, all or nothing. It runs on the worker.
#pragma once

#include "model/services/ListTransfer.h"

class CUploadService : public CListTransfer<IUploadService>
{
public:
    explicit CUploadService(const CUpDownLoadEnvironment& environment);

    ETransferResult PerformUploadFromDevice() override { return Perform(); }
    bool DiscardOfflineChanges() override;

private:
    ETransferResult Transfer() override;
    bool TransferParameter(ParameterId id) override;
    void OfferForSaving(ETransferResult result) override;
};
