// The device model's entry in the data set: both memories as one DeviceModel document. Called on the frame's thread.
#pragma once

#include "base/buffers/BinaryBuffer.h"
#include "dtm/lifecycle/IPersistence.h"

#include <map>
#include <optional>
#include <string>

class CXMLNode;
class ICommonServices;
class IDTMNotification;
class IParameters;

class IPersistenceService
{
public:
    virtual ~IPersistenceService() = default;

    virtual IPersistence& GetPersistence() = 0;
    // Further objects to be stored in the same document; they are not owned. The name becomes that of an element, and
    // its first registration stays.
    virtual void AddAdditionalData(IPersistence* object, std::wstring_view name) = 0;
    virtual IPersistence* GetAdditionalData(std::wstring_view name) const = 0;
};

class CPersistenceService : public IPersistenceService, public IPersistence
{
public:
    CPersistenceService(ICommonServices& services, IParameters& parameters, IDTMNotification& frame)
        : m_services(services), m_parameters(parameters), m_frame(frame)
    {}

    IPersistence& GetPersistence() override { return *this; }
    void AddAdditionalData(IPersistence* object, std::wstring_view name) override;
    IPersistence* GetAdditionalData(std::wstring_view name) const override;

    // A text that cannot be used is reported to the frame and leaves both memories as they were; nothing is raised.
    void LoadFromXML(std::wstring_view text) override;
    // Edits that were not applied are left out. A failure is reported to the frame and raised.
    std::wstring WriteToXML() override;
    bool IsDirty() const override;
    // What the worker has applied since WriteToXML is not saved, and keeps the data set dirty.
    void ClearDirty() override;

private:
    std::wstring BuildDocument();
    void LoadMemories(const CXMLNode& document);
    void ReadAdditionalData(const CXMLNode& document);
    void Report(std::wstring_view logText, std::wstring_view messageKey);

    ICommonServices& m_services;
    IParameters& m_parameters;
    IDTMNotification& m_frame;
    std::map<std::wstring, IPersistence*, std::less<>> m_additionalData;
    // The offline values of the last WriteToXML, until ClearDirty or a load.
    std::optional<CBinaryBuffer> m_written;
};
