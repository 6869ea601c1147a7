// The location line of errors and log entries: "CClass::Method (File.cpp:12)". Any thread.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

std::wstring FormatSourceLocation(std::wstring_view function, std::wstring_view file, unsigned line);
// Code inside a lambda counts as part of the function around it.
std::wstring FormatSourceLocation(std::source_location where = std::source_location::current());
