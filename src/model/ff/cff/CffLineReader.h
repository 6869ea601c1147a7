// Turns the text of a capabilities file into its logical lines: comments dropped, continued lines
// joined, each line trimmed, and no blanks around the first "=".
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::wstring> ReadCffLines(std::wstring_view text);
