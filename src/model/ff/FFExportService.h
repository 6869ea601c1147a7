// Adds FF process channels to the export service: one FDT channel for each parameter of a list. Called on the frame's
// thread.
#pragma once

#include "model/ff/ExportServiceBase.h"

class IDtmContext;

class CFFExportService final : public CExportServiceBase
{
public:
    CFFExportService(ICommonServices& services, IParameters& parameters, IAuditService* audit, IDtmContext& dtm);

    void AddChannelParameter(ParameterId id) { m_channelParameters.push_back(id); }

    // False when the list is empty, and at the first channel that cannot be made. Raises nothing.
    bool ExportChannels();

private:
    void ExportChannel(ParameterId id);
    std::wstring BuildChannelParameterXml(const CPrimitiveParameter& parameter, std::wstring_view channelId) const;

    IDtmContext& m_dtm;
    std::vector<ParameterId> m_channelParameters;
    uint32_t m_channelNumber = 0;
};
