// What COM and the channel alone take, with no DTM in between. Call both from a single-threaded apartment; they
// dispatch its messages, and return milliseconds.
#pragma once

#include "host/simulator/SimulatedChannel.h"

// Sends the requests that a DTM once sent, and waits for each response. The apartments are laid out as with a DTM:
// the channel lives in the caller's, a second thread asks, and a third hosts the sink.
double TimeBareRequests(host::CSimulatedChannel& channel, const std::vector<host::Request>& requests);

// Calls a method that does nothing, from another apartment.
double TimeEmptyCalls(int count);
