// The fieldbus services that the diagnosis control may ask for one by one. The answers go to the user interfaces as
// notifications. For the worker.
#pragma once

#include "interfaces/UICommand.h"

#include <string>

class CFFBusInfoBuilder;
class CKWZFFDeviceModel;

// False for a command that is none of them. Raises an error for data that it cannot read.
bool HandleChannelFunction(CKWZFFDeviceModel& model, CFFBusInfoBuilder& busInformation, EUICommand command,
                           const std::wstring& data);
