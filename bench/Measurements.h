// Each of these measures one subject and prints its rows. They run on the main thread, which is the frame's.
#pragma once

#include "host/frame/Frame.h"

#include <stdexcept>

// Creating and loading a DTM beside one other and beside many, and the memory that each takes.
void MeasureStartUp();
// The first upload, from a channel that answers at once and from one as slow as a bus.
void MeasureFastUpload();
void MeasureSlowUpload();
// Export and compare.
void MeasureFiles();

inline constexpr wchar_t kDeviceType[] = L"T563Z";

// Leads a new DTM to where it lacks only its channel.
inline void OpenWithAddress(host::CFrame& frame)
{
    constexpr unsigned kNodeAddress = 20;
    frame.OpenNew(kDeviceType);
    frame.SetAddress(kNodeAddress);
}

// A figure counts only when the work behind it was done.
inline void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}
