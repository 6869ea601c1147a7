// Printing without the frame: the export document is turned into a web page in the temporary folder and opened, and
// the user prints from the program that shows it. For the frame's thread.
#pragma once

#include <functional>
#include <string>

class IDtmContext;

bool OpenWithShell(const std::wstring& path);

// Returns whether the page was opened. A failure is logged and shown to the user.
bool PrintPrivately(IDtmContext& dtm, const std::wstring& styleSheetPath,
                    const std::function<std::wstring()>& buildExportDocument,
                    const std::function<bool(const std::wstring& path)>& open = OpenWithShell);
