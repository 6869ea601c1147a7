// The bus information of HART and PROFIBUS child devices, and the choice of a form by protocol. Addresses are checked
// to be numbers but kept as they were written. Any thread may call the functions; one at a time may use an object.
#pragma once

#include "dtm/topology/BusInformation.h"

// What both forms have: the optional access rights, which take no part in comparing.
struct BusAccess
{
    std::wstring read;
    std::wstring write;
};

// HART
class CSlaveAddressInfo : public CBusInformation
{
public:
    // A document without SlaveAddress leaves the fields empty.
    void Parse(std::wstring_view text) override;
    std::wstring GetXml() const override;
    bool Equals(const CBusInformation& other) const override;
    std::unique_ptr<CBusInformation> Clone() const override { return std::make_unique<CSlaveAddressInfo>(*this); }

private:
    std::wstring m_slaveAddress;
    BusAccess m_access;
};

// PROFIBUS
class CMasterSlaveBusInfo : public CBusInformation
{
public:
    // A document without BusInformation leaves the fields empty; one that lacks only MasterSlaveBus is an error.
    void Parse(std::wstring_view text) override;
    std::wstring GetXml() const override;
    bool Equals(const CBusInformation& other) const override;
    std::unique_ptr<CBusInformation> Clone() const override { return std::make_unique<CMasterSlaveBusInfo>(*this); }

private:
    std::wstring m_busAddress;
    std::wstring m_configurationPart;
    BusAccess m_access;
};

// Null for a protocol without a form. The identifier has no braces; its case does not matter.
std::unique_ptr<CBusInformation> CreateBusInformation(std::wstring_view protocolId);
// Gives a further protocol its form: CreateBusInformation then hands out clones of the prototype.
void RegisterBusInformation(std::wstring_view protocolId, std::unique_ptr<CBusInformation> prototype);
