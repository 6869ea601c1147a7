// Fills the two halves of the bus information, for the thread that runs the build. What the capabilities file gives is
// written in every build, and it also tells where the device's objects are. A missing element ends its section and
// the next one goes on; errors end the build.
#pragma once

#include "model/ff/businfo/Items.h"
#include "model/ff/cff/CffExtractor.h"

struct BusInfoBuild
{
    // Without device reading the fields have no text.
    MibValues Read(EMibRecord record, uint16_t index) const
    {
        if (readFromDevice)
            return mib.ReadRecord(record, index);
        MibValues values;
        for (const MibField& field : GetMibRecord(record).fields)
            values.push_back({field.name, {}});
        return values;
    }

    // Reads the record only when there is an element to hold it.
    bool Fill(const CXMLNode& parent, EMibRecord record, uint16_t index) const
    {
        return FindItem(parent, GetMibRecord(record).fields.front().name) && WriteItems(parent, Read(record, index));
    }

    // Rebuilds a list from records that lie one after another.
    void FillList(const CXMLNode& list, std::wstring_view entryName, size_t count, EMibRecord record,
                  uint16_t firstIndex) const
    {
        GenerateList(list, entryName, count, [&](uint16_t entry) { return Read(record, firstIndex + entry); });
    }

    const CCffExtractor& capabilities;
    CFFMIBCache& mib;
    // Cleared for the rest of the build when the first reads cannot reach the device.
    bool readFromDevice;
    std::function<void(int percent)> reportProgress;
};

void BuildSmib(BusInfoBuild& build, const CXMLNode& smib);
void BuildNmib(const BusInfoBuild& build, const CXMLNode& nmib);
