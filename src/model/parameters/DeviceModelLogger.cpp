#include "model/parameters/DeviceModelLogger.h"

#include "base/log/Logger.h"

namespace {

ELogLevel ToProcessLevel(EModelLogLevel level)
{
    switch (level) {
    case EModelLogLevel::Error:
        return ELogLevel::Error;
    case EModelLogLevel::Warning:
        return ELogLevel::Warning;
    case EModelLogLevel::Information:
        return ELogLevel::Info;
    default:
        return ELogLevel::Trace;
    }
}

} // namespace

CDeviceModelLogger::CDeviceModelLogger()
{
    LogInformation(L"Device Model Logger created.");
}

CDeviceModelLogger::~CDeviceModelLogger()
{
    LogInformation(L"Device Model Logger terminated.");
}

void CDeviceModelLogger::Log(EModelLogLevel level, std::wstring_view text, std::wstring_view detail)
{
    GetLogger().Log(ToProcessLevel(level), L">>DeviceModel<<", {}, text, detail);
}
