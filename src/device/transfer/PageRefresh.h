// Reads what one page of the diagnosis user interface shows. It runs on the worker.
#pragma once

class CDevicePresence;
class CModuleAccess;
struct ViewDescription;

// Raises an error when a read fails. A value that the device does not give stays, and the page shows it as not
// available.
void RefreshPage(CModuleAccess& module, const CDevicePresence& presence, const ViewDescription& view);
