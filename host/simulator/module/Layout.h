// The objects and views of the module's function-block VFD, with their factory settings. This is written apart from
// the DTM's tables on purpose: a simulator that shared them would agree with their mistakes.
#pragma once

#include "host/simulator/module/Addresses.h"
#include "host/simulator/module/Value.h"

#include <map>

namespace host {

enum class EEdition
{
    Plain,
    Strale,
};

struct Layout
{
    explicit Layout(EEdition edition);

    const Value& At(Address address) const { return objects.at(address.index).at(Position(address)); }
    Value& At(Address address) { return objects.at(address.index).at(Position(address)); }

    // An object of one value is simple; the others are records with members from 1.
    std::map<uint16_t, std::vector<Value>> objects;
    // A view object is other objects one after another.
    std::map<uint16_t, std::vector<uint16_t>> views;

private:
    static size_t Position(Address address) { return address.subIndex == 0 ? 0 : address.subIndex - 1; }
};

} // namespace host
