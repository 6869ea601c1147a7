// The FDT parameter document: the DTM's own, which is filled anew for every request, or one that the frame or a child
// DTM wrote. One thread at a time may use it; the DTM's own is filled on the frame's thread.
#pragma once

#include "base/text/FdtEnums.h"
#include "base/xml/XmlNode.h"

#include <functional>

class CBusInformation;
class IDtmContext;

inline constexpr std::wstring_view kParameterNamespace = L"x-schema:DTMParameterSchema.xml";

class CDTMParameterDocument
{
public:
    // Adds what only the device knows: its bus information and exported variables.
    using Completion = std::function<void(CDTMParameterDocument&)>;

    // Loads the text, or the empty template when there is none. `dtm` is null for a document of other origin.
    void Initialize(IDtmContext* dtm, std::wstring_view text = {});
    // After a failure there is no document. Only the DTM's own document is translated.
    void LoadTemplate(std::wstring_view text);
    void LoadTemplateFromFile(const std::wstring& path);

    // Fills in the DTM's present state, has it completed and returns the text. Without a DTM it is GetXML.
    std::wstring GetParameters(const Completion& complete = {});
    // Both are empty while nothing is loaded. The document may be edited.
    std::wstring GetXML() const;
    const CXMLNode& GetDocument() const { return m_document; }

    // The first two setters write only an attribute that is there already.
    std::wstring GetTag() const;
    void SetTag(std::wstring_view tag);
    FdtDataSetState GetDataSetState() const;
    void SetDataSetState(FdtDataSetState state);
    bool GetModifiedInDevice() const;
    void SetModifiedInDevice(bool modified);
    bool HasExportedVariables() const;

    // Has the object parse this document.
    void GetBusInformation(CBusInformation& information) const;
    void SetBusInformation(const CBusInformation& information);

private:
    void Take(CXMLNode document);
    void FillTemplate(const Completion& complete);
    void FillDeviceType();
    void FillChannels();

    CXMLNode m_document;
    IDtmContext* m_dtm = nullptr;
};
