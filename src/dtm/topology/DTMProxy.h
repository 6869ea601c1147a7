// Borrows one child DTM from the frame, at first need and until the proxy ends, and exchanges parameter documents with
// it. A short-lived object of one thread.
#pragma once

#include "dtm/frame/IContainerServices.h"

#include <source_location>

class CBusInformation;
class CDTMParameterDocument;

class CDTMProxy
{
public:
    CDTMProxy(IContainerServices& container, std::wstring_view systemTag);
    CDTMProxy(const CDTMProxy&) = delete;
    CDTMProxy& operator=(const CDTMProxy&) = delete;
    ~CDTMProxy();

    // Throws DtmNotInTopology when the frame does not know the child.
    ComPtr<IDtm> LoadDTM();
    void ReleaseDTM();

    // Loads the child's whole parameter document, of which the bus information is a part.
    void GetBusInformation(CDTMParameterDocument& document);
    // Both throw ParameterDocumentNotAccepted when the child refuses; the second also when it did not keep the address.
    void SetParameterDocument(const CDTMParameterDocument& document);
    void SetBusInformation(const CBusInformation& information);

private:
    ComPtr<IDtmParameter> GetParameterInterface(std::source_location caller = std::source_location::current());

    IContainerServices& m_container;
    std::wstring m_systemTag;
    ComPtr<IDtm> m_child;
};
