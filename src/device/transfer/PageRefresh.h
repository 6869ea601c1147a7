// Reads what one page of the diagnosis user interface shows. It runs on the worker.
#pragma once

#include <string_view>

class CDevicePresence;
class CModuleAccess;

// The request is a ViewDescription document. Raises an error for one that names no page, and when a read fails.
// A value that the device refuses to give has been reported to the user and stays as it was.
void RefreshPage(CModuleAccess& module, const CDevicePresence& presence, std::wstring_view request);
