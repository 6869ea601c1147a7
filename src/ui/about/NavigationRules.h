// Where the browser of the About view may go. Any thread.
#pragma once

#include <string>

// Whether two addresses name the same page. A browser may report a file's path as a URL, and in any letter case.
bool IsSamePage(const std::wstring& first, const std::wstring& second);

// Whether an address may be handed to a new browser window: a web page or a mail link, never a program or a file.
bool MayOpenOutside(const std::wstring& address);
