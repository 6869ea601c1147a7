// One download: writes the modes, limits and tags in which the data set differs from the online values, block by
// block. Other differences stay. It runs on the worker.
#pragma once

#include "device/transfer/ModuleTransfer.h"

#include <map>

class CModuleDownload : CModuleTransfer
{
public:
    CModuleDownload(CModuleAccess& module, const std::atomic<bool>& cancel);

    ETransferResult Perform();

private:
    // The changed limits of one block, by the record or parameter that is written for them.
    using WriteSet = std::map<ParameterId, std::vector<ParameterId>>;

    void FindChanges();
    bool IsParameterChanged(ParameterId id) const;
    void DownloadParamers();
    void DownloadSegment(unsigned segment);
    void CollectGroup(unsigned uiBlock, unsigned device, WriteSet& limits);
    void WriteLimits(uint16_t block, const WriteSet& limits);
    void WriteIfChanged(std::initializer_list<ParameterId> ids);
    void Write(ParameterId object, std::span<const ParameterId> values);

    std::vector<ParameterId> m_changed; // ascending
};
