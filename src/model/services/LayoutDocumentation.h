// Writes one documentation along the navigation tree of a user interface: a list for each entry, holding the
// parameters of its view. It runs on the worker.
#pragma once

#include "base/xml/XmlNode.h"
#include "model/parameters/IVirtualMemory.h"

class CDocumentation;
class ICommunication;
class IDeviceModelLogger;
class IDtmContext;
class IUIService;

class CLayoutDocumentation
{
public:
    struct Sources
    {
        IUIService& uiService;
        IVirtualMemory& memory;
        ICommunication& communication;
        IDtmContext& dtm;
        IDeviceModelLogger& logger;
    };

    // With `refresh`, values that are not fresh are read first while the DTM has a channel.
    CLayoutDocumentation(const Sources& sources, int32_t functionId, bool refresh);

    void Write(CDocumentation& document);

private:
    void InsertEntry(const CXMLNode& entry, CDocumentation& document);
    std::vector<ParameterId> GetViewParameters(uint32_t viewId) const;
    bool UploadParametersForOnlinePrinting(const std::vector<ParameterId>& ids) const;

    Sources m_sources;
    std::wstring m_progId;
    CXMLNode m_navigation;
    // Cleared by the first read that fails.
    bool m_refresh;
};
