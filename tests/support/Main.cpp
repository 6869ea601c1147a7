// Every test runs as a frame's code does: in a single-threaded apartment, with the FDT type library registered.
#include "host/frame/FdtTypeLibrary.h"
#include "platform/threads/Apartment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const CApartment apartment(EApartment::Ole);
    host::RegisterFdtTypeLibrary();
    return RUN_ALL_TESTS();
}
