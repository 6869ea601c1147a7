// Carries out the export user interface's request. It may wait for the user, so it runs on the worker.
#pragma once

#include <functional>
#include <string>

class IContainerServices;

// The request is <Export filename='' reason=''/>; `build` makes the document for a reason. The user is asked before a
// file is overwritten. Answers the ExportResult document, and raises nothing.
std::wstring ExportToFile(std::wstring_view request, IContainerServices& container,
                          const std::function<std::wstring(std::wstring_view reason)>& build);
