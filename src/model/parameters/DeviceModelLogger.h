// Puts the device model's messages into the process-wide log. Any thread.
#pragma once

#include <string_view>

enum class EModelLogLevel
{
    Error = 0,
    Warning = 1,
    Information = 2,
    Trace = 3,
    Detail = 4,
};

class IDeviceModelLogger
{
public:
    virtual ~IDeviceModelLogger() = default;

    virtual void Log(EModelLogLevel level, std::wstring_view text, std::wstring_view detail) = 0;

    void LogError(std::wstring_view text, std::wstring_view detail = {}) { Log(EModelLogLevel::Error, text, detail); }
    void LogWarning(std::wstring_view text, std::wstring_view detail = {})
    {
        Log(EModelLogLevel::Warning, text, detail);
    }
    void LogInformation(std::wstring_view text, std::wstring_view detail = {})
    {
        Log(EModelLogLevel::Information, text, detail);
    }
};

class CDeviceModelLogger final : public IDeviceModelLogger
{
public:
    CDeviceModelLogger();
    ~CDeviceModelLogger() override;

    void Log(EModelLogLevel level, std::wstring_view text, std::wstring_view detail) override;
};
