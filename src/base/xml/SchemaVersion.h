// The version that a schema states in its "schemaVersion" attribute: "1.21" is major 1 with the minor digits 2, 1, 0.
#pragma once

#include <array>
#include <compare>
#include <string_view>

struct SchemaVersion
{
    int major = 0;
    std::array<int, 3> minor{};

    // Throws SchemaVersionError for a text without a dot.
    static SchemaVersion Parse(std::wstring_view text);

    auto operator<=>(const SchemaVersion&) const = default;
};
