// Mirrors the device's management information base in a parameter memory of its own, and reads its objects from the
// management VFD. The worker reads; any thread may ask what is held.
#pragma once

#include "model/ff/mib/MibRecords.h"
#include "model/parameters/VirtualMemory.h"

#include <optional>

class CFFCommunicationService;

// A field as text: numbers in decimal, times as their count without a sign, octets in upper-case hexadecimal, bits as
// "0" and "1", booleans as "true" or "false", names up to their first zero byte with blanks for control characters.
struct MibValue
{
    std::wstring_view name;
    // None when the value is not known.
    std::optional<std::wstring> text;
};

using MibValues = std::vector<MibValue>;

class CFFMIBCache
{
public:
    // Adds its memory to the set under the identifier.
    CFFMIBCache(ICommonServices& services, CFFCommunicationService& communication, IParameters& parameters,
                EMemoryId memoryId);

    // What was read last, zero at first. A record that stands for the entries of a list holds one of them.
    MibValues GetRecord(EMibRecord record) const;

    // Every read goes to the device. A refusal is told to the user; a failed communication raises CBaseException too.
    // A field that the reply did not bring has no text, whatever the memory still holds for it.
    MibValues ReadRecord(EMibRecord record, uint16_t index);
    // Element by element. It has a text when any of them arrived.
    MibValues ReadMaxTokenHoldTime(uint16_t index);
    // These give hexadecimal text, empty when the device does not.
    std::wstring ReadObjectText(uint16_t index);
    std::wstring ReadMmeDirectoryText();

private:
    MibValues Receive(EMibRecord record, uint16_t index, const std::function<void(int32_t command)>& transfer);
    MibValues ReadObjectDictionaryHeader();

    CFFCommunicationService& m_communication;
    IParameters& m_parameters;
    CVirtualMemory m_memory;
};

// The field of that name as a number; none when it is missing or not known.
std::optional<uint32_t> FindNumber(const MibValues& values, std::wstring_view name);
