// Writes a list of parameters from the data set into the device. It runs on the worker.
#pragma once

#include "model/services/ListTransfer.h"

class CDownloadService : public CListTransfer<IDownloadService>
{
public:
    explicit CDownloadService(const CUpDownLoadEnvironment& environment);

    ETransferResult PerformDownloadToDevice() override { return Perform(); }
    bool ConfirmUnappliedData() override;

private:
    ETransferResult Transfer() override { return TransferParameters(); }
    bool TransferParameter(ParameterId id) override;
    void OfferForSaving(ETransferResult result) override;
};
