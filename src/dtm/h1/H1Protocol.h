// The names by which FDT knows FOUNDATION Fieldbus H1 and its schemas.
#pragma once

#include <string_view>

inline constexpr std::wstring_view kH1ProtocolId = L"036D1691-387B-11D4-86E1-00E0987270B9";

inline constexpr std::wstring_view kH1CommunicationNamespace = L"x-schema:FdtFFH1CommunicationSchema.xml";
inline constexpr std::wstring_view kFFDataTypesNamespace = L"x-schema:FdtFFDataTypesSchema.xml";
inline constexpr std::wstring_view kFmsNamespace = L"x-schema:FdtFFFmsSchema.xml";
