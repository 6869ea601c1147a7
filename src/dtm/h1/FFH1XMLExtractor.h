// One response of the H1 channel, parsed once and read into records. One thread at a time may use it.
// A mandatory value that is missing throws MissingAttribute with its query; a malformed one a standard exception, or
// _com_error for the number of object descriptions.
#pragma once

#include "base/xml/XmlNode.h"
#include "dtm/h1/FmsRecords.h"

class CFFH1XMLExtractor
{
public:
    // Throws InvalidXml.
    explicit CFFH1XMLExtractor(std::wstring_view response);

    bool IsCommunicationError() const;
    bool Contains(std::wstring_view query) const;

    // The refusals; each is empty for a response of another kind.
    std::optional<CSmStandardResponse> FindSmStandardResponse() const;
    std::optional<CFmsServiceError> FindFmsServiceError() const;
    std::optional<CFmsInitiateError> FindFmsInitiateError() const;

    CSmIdentifyResponse GetSmIdentifyResponse() const;
    CSmReplyPhysicalDevice GetSmReplyPhysicalDevice() const;
    CSmReplyVFD GetSmReplyVFD() const;
    CSmReplyFB GetSmReplyFB() const;

    CFmsInitiateResponse GetFmsInitiateResponse() const;
    EFmsResponseType GetResponseType() const;
    // Whether this is a standard response of that type.
    bool Confirms(EFmsResponseType type) const;
    CFmsStatus GetFmsStatus() const;
    CFmsIdentity GetFmsIdentity() const;
    CFmsObjectDescriptions GetObjectDescriptions() const;
    // Empty when the response has none.
    std::wstring GetByteArray() const;

private:
    template <class Value = std::wstring>
    std::optional<Value> Find(std::wstring_view query) const;
    template <class Value = std::wstring>
    Value Get(std::wstring_view query) const;
    template <class Value = std::wstring>
    Value GetWithOrWithoutPrefix(const std::wstring& attribute) const;
    std::wstring GetCommunicationReference() const;
    CErrorInfo GetServiceError() const;
    CEnumeratorEntry GetErrorDescription(int position) const;

    CXMLNode m_document;
};
