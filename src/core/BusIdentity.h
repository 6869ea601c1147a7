// Who the module is on its H1 segment: the tag, the node address and the bus information that holds it, as they are
// exchanged with the frame in the parameter document. For the frame's thread; any may ask for the tag.
#pragma once

#include "core/CommandWorker.h"
#include "dtm/lifecycle/StringObject.h"
#include "model/ff/businfo/FFBusInfoBuilder.h"

class CDTMParameterDocument;
class CFFH1AccessSynchron;
class CKWZFFDeviceModel;

class CBusIdentity
{
public:
    CBusIdentity(CKWZFFDeviceModel& model, CFFH1AccessSynchron& h1Access, CCommandWorker& worker);

    // Both are part of the data set.
    CStringObject tag;
    CFFBusInfoBuilder busInformation;

    // Returns whether the device was read. It is only when that is asked for and the worker pauses within a second.
    bool BuildBusInformation(bool readFromDevice);
    void WriteTo(CDTMParameterDocument& document);
    // Takes over all that the document says, or nothing when it raises an error. Returns whether tag or address
    // changed.
    bool ReadFrom(CDTMParameterDocument& document);

private:
    std::optional<uint32_t> FindNewAddress(const CDTMParameterDocument& document, bool hasBusInformation) const;
    void SetNodeAddress(uint32_t address);

    CKWZFFDeviceModel& m_model;
    CFFH1AccessSynchron& m_h1Access;
    CCommandWorker& m_worker;
};
