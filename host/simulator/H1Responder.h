// The H1 protocol as a communication DTM speaks it: reads a request document, has the device serve it and writes the
// response. It keeps the references of the open connections. One thread at a time may use it.
#pragma once

#include "host/simulator/SimulatedDevice.h"

#include <memory>

class CXMLNode;

namespace host {

// What was asked of the channel.
struct Request
{
    // The request's element without its prefix: "ConnectRequest", "FmsReadRequest", "Abort", ...
    std::wstring service;
    std::wstring reference;
    std::optional<uint32_t> index;
    SubIndex subIndex;
    // Of a write, in hexadecimal.
    std::wstring data;
    std::wstring text;
};

// Throws CBaseException for a text that is not XML.
Request ParseRequest(const std::wstring& text);

class CH1Responder
{
public:
    explicit CH1Responder(std::shared_ptr<SimulatedDevice> device) : m_device(std::move(device)) {}

    // With `shortData`, a read loses its last byte.
    std::wstring Respond(const Request& request, bool shortData = false);
    // The device's negative answer to the request.
    static std::wstring Refuse(const Request& request, const ServiceError& error);
    // The channel's own, such as "timeout".
    static std::wstring CommunicationError(std::wstring_view kind);

    // Empty while the channel is not connected.
    const std::wstring& Reference() const { return m_reference; }
    void DropConnection();

private:
    std::wstring Identify(const Request& request) const;
    std::wstring FindTag(const Request& request, const CXMLNode& document) const;
    std::wstring Initiate(const Request& request, const CXMLNode& document);
    std::wstring Serve(const Request& request, SimulatedVfd& vfd, bool shortData);

    std::shared_ptr<SimulatedDevice> m_device;
    std::wstring m_reference;
    std::map<std::wstring, SimulatedVfd*> m_fmsConnections;
};

} // namespace host
