// Makes the calling thread a COM apartment for a scope.
#pragma once

#include "platform/com/ComPtr.h"

enum class EApartment
{
    SingleThreaded,
    MultiThreaded,
    Ole, // single-threaded, and able to host ActiveX controls
};

class CApartment
{
public:
    explicit CApartment(EApartment kind = EApartment::SingleThreaded) : m_kind(kind)
    {
        const DWORD model = kind == EApartment::MultiThreaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED;
        CheckResult(kind == EApartment::Ole ? OleInitialize(nullptr) : CoInitializeEx(nullptr, model));
    }
    CApartment(const CApartment&) = delete;
    CApartment& operator=(const CApartment&) = delete;
    ~CApartment() { m_kind == EApartment::Ole ? OleUninitialize() : CoUninitialize(); }

private:
    const EApartment m_kind;
};
