// Which rows of the module's pages are settings: the user edits them in the data set, and a download writes them.
// Any thread.
#pragma once

#include "device/description/AlarmRecord.h"

// A row's limits are always settings; this is about its own parameter.
bool IsEditable(const AlarmRecord& row);
