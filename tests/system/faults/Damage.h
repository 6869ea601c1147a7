// What happens to a document on a bad disk, on a bad line or in bad hands.
#pragma once

#include "tests/system/faults/Rounds.h"

struct Damaged
{
    std::wstring text;
    std::string how;
    // Nobody may take it for a good document: it is not XML any more, or it declares entities.
    bool unreadable = false;
};

// Cuts, changed characters and extreme numbers.
Damaged DamageText(std::wstring text, Round& round);
// The same, and lost and emptied elements, deep nesting, entity bombs and external entities.
Damaged DamageXml(std::wstring text, Round& round);

// Between a file's bytes and a text with one character for each.
std::wstring Widen(std::string_view bytes);
std::string Narrow(std::wstring_view text);
