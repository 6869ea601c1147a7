// The keys of each section of a capabilities file. Each function takes one "key=value" line into
// its record, skips a line it does not know and raises the error of a value it cannot convert.
#pragma once

#include "model/ff/cff/CffRecords.h"

#include <string_view>

namespace CffSections {
void ParseLine(CFileHeader& record, std::wstring_view line);
void ParseLine(CDeviceHeader& record, std::wstring_view line);
void ParseLine(CDeviceVfd& record, std::wstring_view line);
void ParseLine(CSmOdDirectory& record, std::wstring_view line);
void ParseLine(CSmVfd& record, std::wstring_view line);
void ParseLine(CSmCapabilities& record, std::wstring_view line);
void ParseLine(CNmOdDirectory& record, std::wstring_view line);
void ParseLine(CNmRestrictions& record, std::wstring_view line);
void ParseLine(CClientRestrictions& record, std::wstring_view line);
void ParseLine(CNmVcrUsage& record, std::wstring_view line);
void ParseLine(CVfdOdDirectory& record, std::wstring_view line);
void ParseLine(CVfdResourceBlockDefaults& record, std::wstring_view line);
void ParseLine(CPermanentBlock& record, std::wstring_view line);
void ParseLine(CVfdChannels& record, std::wstring_view line);
} // namespace CffSections
