// A simulated T563Z, fresh from the factory and with nothing on its segments; Plant.h puts something there. Its alarm
// bits follow from its values and limits. Any thread may call it.
//
//     auto module = std::make_shared<host::CModule>(host::EEdition::Plain);
//     auto channel = MakeComObject<host::CSimulatedChannel>(module);
#pragma once

#include "host/simulator/SimulatedDevice.h"
#include "host/simulator/module/Addresses.h"
#include "host/simulator/module/Layout.h"

#include <span>

namespace host {

class CModule : public SimulatedDevice
{
public:
    explicit CModule(EEdition edition = EEdition::Plain);
    CModule(const CModule&) = delete;

    // Numbers and sets of bits, as the module means them. Nothing is read-only here.
    double Get(Address address) const;
    void Set(Address address, double number);
    void SetText(Address address, std::string_view text);
    // What a read of the object, view or member would answer.
    std::wstring Hex(uint32_t index, SubIndex subIndex = {}) const { return application.objects.Hex(index, subIndex); }

    // A field device appears at a position of a segment, or falls silent. The segment's summary follows.
    void Connect(int segment, int position, int busAddress, std::string_view deviceTag, int signal);
    void Disconnect(int segment, int position);
    // Brings the segment's count, sums and weakest device in line with its devices.
    void Summarise(int segment);

    // From now on the alarm words and block errors stay as they are Set.
    void FreezeAlarms();

private:
    Value& At(Address address);
    void Publish(uint16_t index);
    Bytes Read(const std::vector<uint16_t>& indexes);
    void Write(const std::vector<uint16_t>& indexes, SubIndex subIndex, std::span<const uint8_t> data);
    void React(uint16_t index);
    void ActOnDevices(Address command, const std::function<void(int segment, int position)>& act);
    void Acknowledge(int segment);
    void RestoreDefaults();

    const EEdition m_edition;
    Layout m_layout;
    bool m_alarmsFrozen = false;
    bool m_alarmsStale = true;
};

} // namespace host
