/*
 * Keeps the values of the simulated module in one layout and answers the bus from it through the
 * object dictionary. The constructor ties a read and a write handler to each object and view of
 * that layout. A write from the bus passes over read-only values and then carries out the command
 * or mode change behind the object, whereas Set and Connect change the values directly. Alarms are
 * worked out late: a change only marks them stale, and the next read updates them unless they are
 * frozen.
 */
#include "host/simulator/module/Module.h"

#include "host/simulator/module/Alarms.h"
#include "host/simulator/module/Management.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

// The distance between the starts of neighbouring transducer blocks. React divides by it to find
// the segment, so it has to agree with the addresses that SegmentAt gives.
constexpr int kSegmentBlockSize = 200;

} // namespace

CModule::CModule(EEdition edition) : m_edition(edition), m_layout(edition)
{
    tag = L"T563Z";
    vendor = L"KWZ";
    modelName = L"T563Z";
    revision = edition == EEdition::Strale ? L"3" : L"2";
    application.tag = L"FBAP";
    application.blocks = {{L"RESOURCE", ResourceAt(block::Record).index}, {L"SYSTEM", SystemAt(block::Record).index}};
    for (int number = 1; number <= kSegments; ++number)
        application.blocks[L"SEGMENT_" + std::to_wstring(number)] = SegmentAt(number, block::Record).index;
    DefineManagementObjects(*this);

    for (const auto& [index, members] : m_layout.objects)
        Publish(index);
    // The handlers hold this and a reference into m_layout.views, so the module must stay where it
    // is and the views must not change afterwards.
    for (const auto& [index, objects] : m_layout.views) {
        application.objects.Define(index, Read(objects));
        application.objects.OnRead(index, [this, &objects] { return Read(objects); });
        application.objects.OnWrite(index, [this, &objects](SubIndex, const Bytes& data) { Write(objects, {}, data); });
    }
}

void CModule::Publish(uint16_t index)
{
    std::vector<Bytes> members;
    for (const Value& value : m_layout.objects.at(index))
        members.push_back(value.bytes);
    CObjectDictionary& objects = application.objects;
    members.size() == 1 ? objects.Define(index, members[0]) : objects.DefineRecord(index, members);
    objects.OnRead(index, [this, index] { return Read({index}); });
    objects.OnWrite(index, [this, index](SubIndex subIndex, const Bytes& data) { Write({index}, subIndex, data); });
}

Value& CModule::At(Address address)
{
    // The caller may change the value through the reference, so the alarms count as stale even if
    // it only reads.
    m_alarmsStale = true;
    return m_layout.At(address);
}

double CModule::Get(Address address) const
{
    const auto lock = application.objects.Lock();
    application.objects.Read(address.index); // brings the alarms up to date
    return m_layout.At(address).Number();
}

void CModule::Set(Address address, double number)
{
    // Goes past both the writable flag and React: a measured value can be set, and setting a
    // command object carries nothing out.
    const auto lock = application.objects.Lock();
    At(address).SetNumber(number);
}

void CModule::SetText(Address address, std::string_view text)
{
    const auto lock = application.objects.Lock();
    At(address).SetText(text);
}

void CModule::FreezeAlarms()
{
    // The alarms keep the state of their last update. A change that no read has followed by now
    // stays out of them.
    const auto lock = application.objects.Lock();
    m_alarmsFrozen = true;
}

void CModule::Connect(int number, int position, int busAddress, std::string_view deviceTag, int signal)
{
    // Set, SetText and Summarise take the lock again, so it has to be one that its holder may take
    // twice. Holding it throughout keeps Get on another thread from seeing a half entered device.
    const auto lock = application.objects.Lock();
    const Address record = DeviceAt(number, position);
    Set(record[device::BusAddress], busAddress);
    SetText(record[device::Tag], deviceTag);
    Set(record[device::Signal], signal);
    Set(record[device::Live], 1);
    Summarise(number);
}

void CModule::Disconnect(int number, int position)
{
    const auto lock = application.objects.Lock();
    Set(DeviceAt(number, position)[device::Live], 0);
    // The removal joins the alarm bits already set. Tag, address and signal stay in the record
    // until the history is deleted.
    Value& alarms = At(SegmentAt(number, segment::DeviceAlarms)[position]);
    alarms.SetNumber(static_cast<uint32_t>(alarms.Number()) | kDeviceRemoved);
    Summarise(number);
}

void CModule::Summarise(int number)
{
    const auto lock = application.objects.Lock();
    const auto value = [&](int position, int member) { return At(DeviceAt(number, position)[member]).Number(); };
    std::vector<int> live;
    double retransmissions = 0, rate = 0;
    for (int position = 1; position <= kDevicesPerSegment; ++position) {
        if (value(position, device::Live) == 1)
            live.push_back(position);
        // Silent devices still contribute their counters; only the list of live ones leaves them
        // out.
        retransmissions += value(position, device::Retransmissions);
        rate = std::max(rate, value(position, device::RetransmissionRate));
    }
    Set(SegmentAt(number, segment::LiveDevices), static_cast<double>(live.size()));
    // The sum stops at 65535: devices with 40000 and 30000 give 65535, not 70000.
    Set(SegmentAt(number, segment::Retransmissions), std::min(retransmissions, 65535.0));
    Set(SegmentAt(number, segment::RetransmissionRate), rate);
    // Both names below need a live device to choose from. Without one they keep what they held.
    if (live.empty())
        return;

    // Tag, address and signal lie one after another. The first device schedules the link.
    const auto name = [&](int firstObject, int position) {
        for (const int member : {device::Tag, device::BusAddress, device::Signal})
            At(SegmentAt(number, firstObject++)).bytes = At(DeviceAt(number, position)[member]).bytes;
    };
    name(segment::LasTag, live.front());
    // Among equal signals min takes the first, which is the lowest position.
    name(segment::WeakestTag,
         std::ranges::min(live, {}, [&](int position) { return value(position, device::Signal); }));
}

Bytes CModule::Read(const std::vector<uint16_t>& indexes)
{
    if (!m_alarmsFrozen && std::exchange(m_alarmsStale, false))
        UpdateAlarms(m_layout);
    Bytes data;
    for (const uint16_t index : indexes) {
        for (const Value& value : m_layout.objects.at(index))
            data.insert(data.end(), value.bytes.begin(), value.bytes.end());
    }
    return data;
}

// A write of a whole record or view carries read-only values too. They are passed over.
void CModule::Write(const std::vector<uint16_t>& indexes, SubIndex subIndex, std::span<const uint8_t> data)
{
    std::vector<uint16_t> changed;
    for (const uint16_t index : indexes) {
        std::span<Value> values = m_layout.objects.at(index);
        // Subindex 0 or none means the whole object. Member n lies at place n - 1.
        if (subIndex.value_or(0) != 0)
            values = values.subspan(*subIndex - 1, 1);
        for (Value& value : values) {
            if (value.writable)
                std::ranges::copy(data.first(value.bytes.size()), value.bytes.begin());
            // The data moves on past read-only values too. After a read-only value of two bytes,
            // the next value takes its bytes from offset 2.
            data = data.subspan(value.bytes.size());
        }
        if (std::ranges::any_of(values, &Value::writable))
            changed.push_back(index);
    }
    // Nothing has been copied when this throws, since an index counts as changed as soon as one
    // addressed value is writable.
    if (changed.empty())
        throw kAccessDenied;
    m_alarmsStale = true;
    // Reactions wait until all the values are in place, so that a command sees the whole of a
    // written view.
    for (const uint16_t index : changed)
        React(index);
}

void CModule::React(uint16_t index)
{
    constexpr int kRun = 1, kRestartWithDefaults = 3;
    const bool transducer = index >= SystemAt(0).index;
    // Indexes up to 199 above the start of the system block give 0, the next 200 give segment 1,
    // and so on: 450 above it gives 450 / 200 = 2.
    const int number = transducer ? (index - SystemAt(0).index) / kSegmentBlockSize : 0;
    const Address written{index};

    if (index == ResourceAt(block::Mode).index || index == SegmentAt(number, block::Mode).index) {
        At(written[2]).bytes = At(written[1]).bytes; // the block goes into its target mode
    } else if (index == ResourceAt(resource::Restart).index) {
        if (At(written).Number() == kRestartWithDefaults)
            RestoreDefaults();
        // Comes after the defaults, so the object reads 1 whatever was written or restored.
        Set(written, kRun);
    } else if (index == SystemAt(unit::Acknowledge).index || index == SystemAt(unit::ResetProcessor).index) {
        Set(written, 0);
    } else if (number > 0 && index == SegmentAt(number, segment::Acknowledge).index) {
        Acknowledge(number);
    } else if (index == SystemAt(unit::ResetCounters).index) {
        ActOnDevices(written, [this](int segment, int position) {
            Set(DeviceAt(segment, position)[device::Retransmissions], 0);
            Set(DeviceAt(segment, position)[device::RetransmissionRate], 0);
        });
    } else if (index == SystemAt(unit::DeleteHistory).index) {
        ActOnDevices(written, [this](int segment, int position) {
            // Only silent devices have a history to delete. A live one keeps its record and its
            // alarms.
            if (At(DeviceAt(segment, position)[device::Live]).Number() == 1)
                return;
            for (Value& value : m_layout.objects.at(DeviceAt(segment, position).index))
                std::ranges::fill(value.bytes, 0);
            Set(SegmentAt(segment, segment::DeviceAlarms)[position], 0);
        });
    }
}

// A command is a selection, a segment and a device. A segment or device of 0 stands for all.
void CModule::ActOnDevices(Address command, const std::function<void(int segment, int position)>& act)
{
    // For example, 1, 3, 0 selects all devices of segment 3, and 1, 0, 5 selects device 5 of each
    // segment. A selection of 0 does nothing.
    const Bytes octets = At(command).bytes;
    for (int number = 1; number <= kSegments; ++number) {
        if (octets[0] == 0 || (octets[1] != 0 && octets[1] != number))
            continue;
        for (int position = 1; position <= kDevicesPerSegment; ++position) {
            if (octets[2] == 0 || octets[2] == position)
                act(number, position);
        }
        Summarise(number);
    }
}

// Clears the events that no value stands behind. What is still beyond a limit comes back at the next read.
void CModule::Acknowledge(int number)
{
    if (At(SegmentAt(number, segment::Acknowledge)).Number() == 0)
        return;
    // Set does not pass through React, so putting the object back to 0 starts no second round.
    Set(SegmentAt(number, segment::Acknowledge), 0);
    Set(SegmentAt(number, segment::Alarms), 0);
    for (int position = 1; position <= kDevicesPerSegment; ++position)
        Set(SegmentAt(number, segment::DeviceAlarms)[position], 0);
}

void CModule::RestoreDefaults()
{
    for (const auto& [index, members] : Layout(m_edition).objects) {
        for (size_t member = 0; member < members.size(); ++member) {
            // Measured values and other read-only members survive the restart. Both layouts are
            // built for the same edition, so index and member match.
            if (members[member].writable)
                m_layout.objects.at(index)[member] = members[member];
        }
    }
}

} // namespace host
