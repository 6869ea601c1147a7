// The base of foreign exception classes that the guards convert like the library's own errors.
#pragma once

#include <cstdint>
#include <string>

class IBaseExceptionAdapter
{
public:
    virtual ~IBaseExceptionAdapter() = default;

    virtual uint16_t GetErrorCode() const = 0;
    virtual std::wstring GetLocation() const = 0;
    virtual std::wstring GetDetails() const = 0;
};
