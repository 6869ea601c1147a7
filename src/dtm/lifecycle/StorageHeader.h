// The start of a data-set stream, which tells how the rest is laid out.
#pragma once

#include <cstdint>

class CStreamWrapper;

struct CStorageHeader
{
    // Each version adds to the one before.
    enum Version : uint32_t
    {
        Headerless = 0, // the device type and the objects' texts
        Counted = 1,    // this header
        WithDataSetState = 2,
        WithModifiedInDevice = 3,
        WithRepository = 4,
    };

    // A stream that does not start with a header is left where it was.
    static CStorageHeader Read(CStreamWrapper& stream);
    void Write(CStreamWrapper& stream) const;

    uint32_t version = WithRepository;
    uint32_t objectCount = 0;
};
