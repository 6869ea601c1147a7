// A view of one fdt:DtmDeviceType element. It keeps no copy of the data: a change made here is a change of the document
// that holds the element. One thread at a time may use it; IsDirty may be asked by any.
//
// Whatever needs the element throws NotInitialized while there is none. A missing attribute reads as empty text, so a
// missing number throws. Operations marked "logs" write any other failure to the log and give their empty result.
#pragma once

#include "base/text/FdtEnums.h"
#include "base/xml/XmlNode.h"
#include "dtm/lifecycle/IPersistence.h"

#include <atomic>
#include <optional>
#include <source_location>

class IDTMStatus;

// For an icon that serves every state.
inline constexpr FdtDeviceGraphicState kNoGraphicState{3};
// For a protocol that is both supported and required.
inline constexpr FdtProtocolRequirement kSupportedAndRequired{2};

struct DtmDocument
{
    FdtDocumentReference kind = FdtDocumentReference::File;
    std::wstring label;
    std::wstring path;       // a file, or the address of a URL
    std::wstring parameters; // of a program
};

class CDeviceType : public IPersistence
{
public:
    CDeviceType() = default;
    // Loads the text and counts as modified. The status tells the frame's FDT version.
    explicit CDeviceType(std::wstring_view text, const IDTMStatus* status = nullptr);

    // Binds to the first fdt:DtmDeviceType of the text. A failure changes nothing.
    void LoadFromXML(std::wstring_view text) override;
    std::wstring WriteToXML() override;
    bool IsDirty() const override { return m_modified; }
    void ClearDirty() override { m_modified = false; }

    void Attach(const CXMLNode& element, const IDTMStatus* status);
    // The target shares the element from then on.
    void CopyTo(CDeviceType& target) const;
    bool IsBound() const { return static_cast<bool>(m_element); }
    // The element's document; empty while unbound.
    CXMLNode GetDocument() const;
    // The element itself: clone it before it goes into another document.
    const CXMLNode& GetNode(std::source_location caller = std::source_location::current()) const;
    bool IsEqual(const CDeviceType& other) const;

    std::wstring GetVerInfo_Name() const; // throws InvalidXPath when it is missing
    std::wstring GetVerInfo_Vendor() const;
    std::wstring GetVerInfo_Version() const;
    std::wstring GetVerInfo_Date(bool formatted) const; // formatted: as the user's short date
    void SetVersionInfo(std::wstring_view name, std::wstring_view vendor, std::wstring_view version,
                        std::wstring_view date);

    uint32_t GetManufacturerId() const;
    uint32_t GetDeviceTypeId() const;
    void SetDeviceTypeId(uint32_t id);
    std::wstring GetSubDeviceType() const;
    void SetSubDeviceType(std::wstring_view subType);
    std::wstring GetDtmDevTypeID() const;
    void SetDtmDevTypeID(std::wstring_view id); // logs
    uint32_t GetDtmDevTypeIDVersion() const;
    void SetDtmDevTypeIDVersion(int32_t version); // logs

    std::wstring GetDeviceTypeInformation() const;
    std::wstring GetDeviceTypeInformationPath() const;
    void SetDeviceTypeInformationFromString(std::wstring_view text); // logs
    void SetDeviceTypeInformationFromFile(const std::wstring& path); // logs

    bool HasProtocol(std::wstring_view protocolId) const; // ignores case
    // FDT protocols documents; both throw NoProtocols rather than give an empty one. A bus category that does not say
    // which it is counts as required, and is marked so in the element.
    std::wstring ExtractSupportedProtocols() const;
    std::wstring ExtractRequiredProtocols();

    // A new bus category, icon, bitmap or document goes before the older ones of its kind.
    void AddBusCategory(std::wstring_view protocolId, std::wstring_view name, FdtProtocolRequirement requirement);
    // There is only one icon with kNoGraphicState: a second replaces the first.
    void AddDeviceIcon(FdtDeviceGraphicState state, std::wstring_view path);
    std::wstring GetDeviceIcon(FdtDeviceGraphicState state) const; // logs
    void AddDeviceBitmap(FdtDeviceGraphicState state, std::wstring_view path);
    std::wstring GetDeviceBitmap(FdtDeviceGraphicState state) const; // logs
    // Language 0 is any language.
    void AddDtmDocument(FdtDocumentClassification classification, uint32_t languageId, const DtmDocument& document);
    std::optional<DtmDocument> GetDtmDocument(FdtDocumentClassification classification,
                                              uint32_t languageId) const; // logs

    std::wstring GetCurrentDataSetFormat() const; // logs
    void AddCurrentDataSetFormat(std::wstring_view dataSetId, std::wstring_view description);
    // Needs a current format first.
    void AddSupportedDataSetFormat(std::wstring_view dataSetId, FdtLevelOfSupport level, std::wstring_view description);

private:
    void SetAttribute(std::wstring_view name, std::wstring_view value);
    void SetAttributeOrLog(std::wstring_view name, std::wstring_view value);

    CXMLNode m_element;
    const IDTMStatus* m_status = nullptr;
    std::atomic<bool> m_modified = true;
};
