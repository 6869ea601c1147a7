// The bus information of an H1 device: its system- and network-management information bases as an XML element, which
// also holds the address that the DTM connects to. Any thread that has entered COM may call it. Only the text is kept,
// so no tree is ever shared between the frame's thread and the worker.
#pragma once

#include "dtm/topology/BusInformation.h"

#include <functional>
#include <mutex>

class CCffExtractor;
class CFFDeviceModel;
class IUIManager;

class CFFBusInfoBuilder final : public CBusInformation
{
public:
    using ProgressReporter = std::function<void(std::wstring_view textKey, int percent, bool running)>;

    // Starts from the installed template. When that cannot be loaded the error is logged and there is no document:
    // GetXml is empty, and the accessors raise InvalidArgument.
    CFFBusInfoBuilder();

    // Set before the first build; the objects outlive the builds. The last two may be left out.
    void SetDeviceModel(CFFDeviceModel& model) { m_model = &model; }
    void SetCffExtractor(const CCffExtractor& capabilities) { m_capabilities = &capabilities; }
    void SetUIManager(IUIManager& manager) { m_uiManager = &manager; }
    void SetProgressReporter(ProgressReporter reporter) { m_reporter = std::move(reporter); }

    // A text that is not XML raises; that and a text without the element leave the document as it was.
    // Only other values make the object dirty.
    void Parse(std::wstring_view text) override;
    std::wstring GetXml() const override;
    // A stored document must also give the address, which every parameter document and connection reads; one that
    // does not raises, and the document stays as it was.
    void LoadFromXML(std::wstring_view text) override;
    bool Equals(const CBusInformation& other) const override;
    // A copy of the document alone: it cannot be built.
    std::unique_ptr<CBusInformation> Clone() const override;

    // The getters throw for a text that is no number from 0 to 255. The setters do not make the object dirty.
    uint8_t GetNodeId() const;
    void SetNodeId(uint32_t address);
    uint8_t GetThisNode() const;
    void SetThisNode(uint32_t address);
    void SetPdTag(std::wstring_view tag);

    // Fills the document from the capabilities file and, on the worker only, from the device. An error is logged and
    // gives false; what was written before it stays. Other callers never wait for the device: until the build ends
    // they see the former document, and an address or tag that they set meanwhile holds.
    bool Build(bool readFromDevice);

private:
    explicit CFFBusInfoBuilder(std::wstring xml) : m_xml(std::move(xml)) {}

    void Edit(const std::function<void(const CXMLNode& element)>& change);
    bool BuildOffline();
    bool BuildFromDevice();
    bool Fill(const CXMLNode& element, bool readFromDevice, std::function<void(int)> progress);
    void ReportProgress(int percent);

    mutable std::mutex m_mutex;
    std::wstring m_xml;
    CFFDeviceModel* m_model = nullptr;
    const CCffExtractor* m_capabilities = nullptr;
    IUIManager* m_uiManager = nullptr;
    ProgressReporter m_reporter;
};
