/*
 * Builds the module's object dictionary and its views with their factory settings. Small helpers
 * make single values and common records, the block functions string these together into lists, and
 * AddBlock copies each list and its views into the Layout at consecutive indexes. An object's
 * position in its list is its distance from the block's start, so inserting or removing one shifts
 * all that follow. The offsets in Addresses.h and the numbers in the view tables have to move with
 * it. The Layout constructor fixes where each block and its views begin.
 */
#include "host/simulator/module/Layout.h"

#include "Product.h"

#include <string>

namespace host {

namespace {

using Object = std::vector<Value>;
using Objects = std::vector<Object>;

template <EEncoding Encoding, size_t Size>
Value Make(double number = 0)
{
    Value value{Encoding, std::vector<uint8_t>(Size)};
    value.SetNumber(number);
    return value;
}

// clang-format off
Value U8(double number = 0)     { return Make<EEncoding::Unsigned, 1>(number); }
Value U16(double number = 0)    { return Make<EEncoding::Unsigned, 2>(number); }
Value U32(double number = 0)    { return Make<EEncoding::Unsigned, 4>(number); }
Value I8()                      { return Make<EEncoding::Signed, 1>(); }
Value I16()                     { return Make<EEncoding::Signed, 2>(); }
Value I32()                     { return Make<EEncoding::Signed, 4>(); }
Value Float(double number = 0)  { return Make<EEncoding::Float, 4>(number); }
Value Bits8(double number = 0)  { return Make<EEncoding::Bits, 1>(number); }
Value Bits16(double number = 0) { return Make<EEncoding::Bits, 2>(number); }
Value Bits32(double number = 0) { return Make<EEncoding::Bits, 4>(number); }
Value Octets(size_t size)       { return {EEncoding::Octets, std::vector<uint8_t>(size)}; }
Value TimeValue()               { return Octets(8); }
// clang-format on

Value Text(std::string_view text = {})
{
    Value value = Octets(32);
    value.SetText(text);
    return value;
}

Value Rw(Value value)
{
    value.writable = true;
    return value;
}

Object AllRw(Object object)
{
    for (Value& value : object)
        value.writable = true;
    return object;
}

// `more` must not be `objects` itself, because a vector cannot insert a range of its own elements.
void Append(Objects& objects, const Objects& more, int times = 1)
{
    while (times-- > 0)
        objects.insert(objects.end(), more.begin(), more.end());
}

Object UpdateEvent()
{
    return {U8(), U8(), TimeValue(), U16(), U16()};
}

Object Alarm(Value subCode = U16())
{
    return {Rw(U8()), U8(), TimeValue(), subCode, U8()};
}

Object AlarmSummary()
{
    return {Bits16(), Bits16(), Bits16(), Rw(Bits16())};
}

// The members stand in the order of the limit enumeration: high-high, high, low, low-low. Inner
// and outer limits start out equal, so crossing one sets both alarm bits: with a high of 30, a
// voltage of 31 raises high and high-high together.
Object VoltageLimits(double high, double low)
{
    return AllRw({Float(high), Float(high), Float(low), Float(low)});
}

Object HighLimits(double high)
{
    return AllRw({U16(high), U16(high)});
}

// Makes the objects 0 to 6 that all blocks begin with. In the record, the members for the number
// of objects and the first view stay 0 here, because only AddBlock knows them.
Objects BlockHeader(const std::string& tag)
{
    constexpr int kAutomatic = 0x08, kOutOfService = 0x80;
    return {
        {Rw(Text(tag)), U32(), U32(), U16(1), U16(), U16(), U32(), Rw(U32()), U16(), Rw(U16()), U16(), U8(1), U8(1)},
        {U16()},
        {Rw(Text())},
        {Rw(U16())},
        {Rw(U8(1))},
        {Rw(Bits8(kAutomatic)), Bits8(kAutomatic), Rw(Bits8(kAutomatic | kOutOfService)), Rw(Bits8(kAutomatic))},
        {Bits16()},
    };
}

// Adds the objects 7 to 13, so what a transducer block appends next is object 14, where the unit
// and segment enumerations start.
Objects TransducerHeader(const std::string& tag)
{
    constexpr int kOtherType = 65535, kGoodStatus = 0x80;
    Objects objects = BlockHeader(tag);
    Append(objects, {UpdateEvent(), Alarm(), {U16()}, {U16(kOtherType)}, {U8()}, {U32()}, {U8(kGoodStatus), U8()}});
    return objects;
}

// Makes the objects 42 to 64 of the resource block. The order within each group of four decides
// the addresses: maintenance comes third, so the active conditions start at 43 and its own is 45,
// its map is 49, its mask 53, its alarm 57 and its priority 61.
Objects FieldDiagnostics()
{
    constexpr int kAllConditions = 0x7FE;
    Objects objects = {{U16(1)}};
    // Each comes four times: for failure, off specification, maintenance and check.
    Append(objects, {{Bits32()}}, 4);                   // active
    Append(objects, {{Rw(Bits32(kAllConditions))}}, 8); // map, mask
    Append(objects, {Alarm(U32())}, 4);
    Append(objects, {{Rw(U8())}}, 4);                                // priority
    Append(objects, {{Rw(Bits32()), Bits32(), Rw(U8(1))}, {U16()}}); // simulation, recommended action
    return objects;
}

// The two identification records come last, so their place depends on the edition: objects 42 and
// 43 in the plain one, 65 and 66 after the field diagnostics of the Strale one.
Objects ResourceBlock(EEdition edition)
{
    const Object testRecord = AllRw({U8(), I8(), I16(), I32(), U8(), U16(), U32(), Float(), Text(), Octets(32),
                                     Octets(7), Octets(6), Octets(6), Bits16(), TimeValue()});
    const int revision = edition == EEdition::Strale ? 3 : 2;
    Objects objects = BlockHeader("RESOURCE");
    // clang-format off
    Append(objects, {
        /*  7 */ {U8(4)}, testRecord, {Text()},
        /* 10 */ {U32(kManufacturerId)}, {U16(kDeviceTypeCode)}, {U8(revision)}, {U8(1)}, AllRw({Bits8(), Bits8()}),
        /* 15 */ {Bits16(0x04)}, {Rw(U8(1))}, {Bits16(0x0A)}, {Rw(Bits16(0x02))}, {Bits16(0x01)},
        /* 20 */ {Rw(Bits16(0x01))}, {U32(3200)}, {U16(32)}, {U32()}, {Float()},
        /* 25 */ {Float()}, {Rw(U32(640000))}, {Rw(U32(640000))}, {U8(1)}, {Rw(U8(1))},
        /* 30 */ {Rw(U8(1))}, {U8(8)}, {Rw(U8(8))}, {Rw(U32(640000))}, {Rw(U8(1))},
        /* 35 */ UpdateEvent(), Alarm(), AlarmSummary(), {Rw(Bits16())}, {Rw(U8())},
        /* 40 */ Alarm(), {U16(5)},
    });
    // clang-format on
    if (edition == EEdition::Strale)
        Append(objects, FieldDiagnostics());
    // The identification of the measurement processor and of the fieldbus processor.
    Append(objects, {{U16(563), U32(0x20481), U16(0x0102), U16(0x0205), U16(0xA3C1)},
                     {U32(70412), U16(3), U16(0x0110), U16(4711)}});
    return objects;
}

Objects SystemBlock()
{
    Objects objects = TransducerHeader("SYSTEM");
    // clang-format off
    Append(objects, {
        /* 14 */ {Float()}, {Float()}, {I16()}, {Bits32()}, {Rw(Bits16())}, {Bits16()},
        /* 20 */ {Bits16()}, {TimeValue(), U16()}, {TimeValue(), U16()}, VoltageLimits(30, 19.2), VoltageLimits(30, 19.2),
        /* 25 */ HighLimits(65), {Rw(Bits16())}, {Rw(Octets(6))}, {Rw(Bits16(0xFF00))}, {Rw(Bits16())},
        /* 30 */ {Rw(Octets(3))}, {Rw(Octets(3))}, {Rw(U16())}, {Rw(U16())}, {Rw(Bits16())},
    });
    // clang-format on
    return objects;
}

// Makes 172 objects. The device records fill 32 to 63, the alarm words begin at 64, and the limits
// run from 68 to 171. Changing kDevicesPerSegment would move everything behind the device records
// away from the fixed offsets in Addresses.h and kSegmentViews.
Objects SegmentBlock(int number, EEdition edition)
{
    Objects objects = TransducerHeader("SEGMENT_" + std::to_string(number));
    Append(objects, {{U8()}, {Rw(Text())}, {Float()}});
    Append(objects, {{U16()}}, 6); // noise
    Append(objects, {{U8()}});
    Append(objects, {{Text()}, {U8()}, {U16()}}, 2); // the link active scheduler, the weakest device
    Append(objects, {{U16()}, {Float()}});
    Append(objects, {{U8(), Rw(Text()), U16(), U16(), Float(), U8(), U8(), U8()}}, kDevicesPerSegment);
    Append(objects, {{Bits32()}, Object(kDevicesPerSegment, Bits16()), {Rw(Bits16())}, {Bits16()}});
    Append(objects, {VoltageLimits(32, edition == EEdition::Strale ? 18 : 20)});
    Append(objects, {HighLimits(150), HighLimits(75), HighLimits(150)});
    // The peak noise values are 16-bit, so they cannot exceed 65535 and raise no alarm until
    // someone lowers these limits. The same holds for the retransmission limits below.
    Append(objects, {HighLimits(65535)}, 3);
    Append(objects, {AllRw({U8(32), U8(0)})});
    // Each device takes three objects in a row: signal, retransmissions and rate. SignalLimitsAt
    // relies on this stride: device 2 starts at object 79.
    Append(objects, {AllRw({U16(1200), U16(1200), U16(150), U16(150)}), {Rw(U16(65535))}, {Rw(Float(0.1))}},
           kDevicesPerSegment);
    return objects;
}

Objects DiscreteInputBlock(int number)
{
    const Object discrete = {U8(), U8()};
    Objects objects = BlockHeader("DI_" + std::to_string(number));
    // clang-format off
    Append(objects, {
        /*  7 */ discrete, AllRw(discrete), AllRw({U8(), U8(), U8(), U8(), U8(1)}),
        /* 10 */ {Rw(U16())}, {Rw(U16())}, AllRw({Bits8(), Bits8()}), {Rw(Bits16())}, {Rw(Bits16())},
        /* 15 */ {Rw(U16(number))}, {Rw(Float())}, discrete, UpdateEvent(), Alarm(),
        /* 20 */ AlarmSummary(), {Rw(Bits16())}, {Rw(U8())}, {Rw(U8())}, Alarm(),
    });
    // clang-format on
    return objects;
}

// A view object, as runs of objects by their distance from the block's start. The static revision goes in front.
struct Run
{
    // Left implicit so that the tables can write a lone object as a plain number. Both ends of a
    // run are included.
    Run(int only) : first(only), last(only) {}
    Run(int from, int to) : first(from), last(to) {}
    int first;
    int last;
};
using Views = std::vector<std::vector<Run>>;

// View 1 and view 3 start out alike, but the Strale edition extends only view 1 and view 4.
Views ResourceViews(EEdition edition)
{
    const std::vector<Run> state = {{5, 7}, 25, 28, 37};
    Views views = {
        state, {14, 18, 20, 23, 24, 26, 27, {32, 34}}, state, {3, 4, {10, 13}, 15, 17, 19, 21, 22, 31, 38, 39, 41}};
    if (edition == EEdition::Strale) {
        views[0].insert(views[0].end(), {{43, 46}, 64});
        views[3].insert(views[3].end(), {42, {47, 54}, {59, 62}});
    }
    return views;
}

// These tables are filled during static initialisation, so a Layout must not be constructed by a
// static object of another source file, which may run first.
const Views kSystemViews = {
    {5, 6, 10, 11, 13, 17, 20},
    {10},
    {5, 6, 10, 11, {13, 16}, 19, 21, 22},
    {3, 4, 10, {23, 25}, 28, 29},
};

// The nine entries take nine consecutive view indexes. Each of the last four holds the limits of
// eight devices, 8 * 3 = 24 objects: 76 to 99 are those of devices 1 to 8.
const Views kSegmentViews = {
    {5, 6, 10, 11, 13, 64, 65},
    {10},
    {5, 6, 10, 11, {13, 26}}, // view 3 is two objects
    {{27, 31}, 67},
    {3, 4, 10, {68, 75}}, // view 4 is five
    {Run(76, 99)},
    {Run(100, 123)},
    {Run(124, 147)},
    {Run(148, 171)},
};

const Views kDiscreteInputViews = {
    {{5, 8}, 17, 20},
    {Run(10, 12)},
    {{5, 8}, 17, 20},
    {3, 4, {13, 16}, {21, 23}},
};

// Takes the objects by value because it completes the record and then moves them out. The count
// includes the record itself, and both record members have to be set before the loops move the
// record away and advance firstView. The member constants count from 0, so they are members 9 and
// 11 of the record.
void AddBlock(Layout& layout, int start, Objects objects, int firstView, const Views& views)
{
    constexpr size_t kCountMember = 8, kViewsMember = 10;
    objects[block::Record][kCountMember].SetNumber(static_cast<double>(objects.size()));
    objects[block::Record][kViewsMember].SetNumber(firstView);
    for (int index = start; Object & object : objects)
        layout.objects[index++] = std::move(object);

    // A view index must be new to the layout: a second block using it would add to the view
    // instead of replacing it.
    for (const std::vector<Run>& runs : views) {
        std::vector<uint16_t>& view = layout.views[firstView++];
        view.push_back(start + block::StaticRevision);
        for (const Run run : runs) {
            for (int object = run.first; object <= run.last; ++object)
                view.push_back(start + object);
        }
    }
}

} // namespace

// The distances between starts leave room for the largest block of each kind: segments are 200
// apart and need 172 objects, their views 100 apart and need 9. Segment 8 thus takes objects 3600
// to 3771 and views 5800 to 5808. The system block fits the same scheme as segment 0, at 2000 and
// 5000.
Layout::Layout(EEdition edition)
{
    constexpr int kDiscreteInputs = 10;
    AddBlock(*this, ResourceAt(0).index, ResourceBlock(edition), 4000, ResourceViews(edition));
    for (int number = 1; number <= kDiscreteInputs; ++number)
        AddBlock(*this, 600 + 100 * number, DiscreteInputBlock(number), 4060 + 30 * number, kDiscreteInputViews);
    AddBlock(*this, SystemAt(0).index, SystemBlock(), 5000, kSystemViews);
    for (int number = 1; number <= kSegments; ++number)
        AddBlock(*this, SegmentAt(number, 0).index, SegmentBlock(number, edition), 5000 + 100 * number, kSegmentViews);
}

} // namespace host
