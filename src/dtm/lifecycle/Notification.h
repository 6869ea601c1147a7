// The kinds of notification are part of the contract with the user interfaces, and are declared with it.
#pragma once

#include "interfaces/Notification.h"
