#include "model/ff/FFIdentificationService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "dtm/frame/IDTMNotification.h"
#include "dtm/h1/FFH1AccessSynchron.h"
#include "model/parameters/CommonServices.h"

namespace {

// The four parameters follow one another in every resource block.
constexpr uint16_t kManufacturerOffset = 10;
constexpr std::wstring_view kReadErrorKeys[] = {L"FF_IDENTITY_MANUFACTURER_ERROR", L"FF_IDENTITY_DEVICETYPE_ERROR",
                                                L"FF_IDENTITY_DEVICEREVISION_ERROR", L"FF_IDENTITY_DDREVISION_ERROR"};

std::wstring DescribeMismatch(const FFDeviceIdentity& expected, const FFDeviceIdentity& actual)
{
    return Format(L"Device identity check failed.\n"
                  L"Expected Manufacturer Id=%X, DevType=%X, DD Revision=%X, Device Revision=%X.\n"
                  L"\t\t\t Actual Manufacturer Id=%X, Device Type=%X, DD Revision=%X, Device Revision=%X.",
                  expected.manufacturer, expected.deviceType, expected.ddRevision, expected.deviceRevision,
                  actual.manufacturer, actual.deviceType, actual.ddRevision, actual.deviceRevision);
}

} // namespace

bool CFFIdentificationService::IsExpectedDeviceTypeConnected()
{
    std::optional<FFDeviceIdentity> actual;
    GuardLog([&] { actual = ReadIdentity(); });
    if (actual && actual != m_expected)
        m_services.GetLogger().LogError(DescribeMismatch(m_expected, *actual));
    return actual == m_expected;
}

std::optional<FFDeviceIdentity> CFFIdentificationService::ReadIdentity()
{
    std::vector<std::wstring> values;
    uint16_t index = m_resourceBlockIndex + kManufacturerOffset;
    for (const std::wstring_view errorKey : kReadErrorKeys) {
        const auto value = ReadFFH1ResourceBlock(index++);
        if (!value) {
            m_frame.SignalError(TranslateText(errorKey));
            return std::nullopt;
        }
        values.push_back(*value);
    }

    using namespace CConversions;
    return FFDeviceIdentity{to_uint32(values[0], 16), to_uint16(values[1], 16), to_uint8(values[2], 16),
                            to_uint8(values[3], 16)};
}

// None when the device refuses or cannot be reached. An access that is busy says nothing about the device, and raises.
std::optional<std::wstring> CFFIdentificationService::ReadFFH1ResourceBlock(uint16_t objectIndex)
{
    const CAutoFFH1AccessRelease ownership(m_h1Access);
    std::optional<std::wstring> value;
    GuardLog([&] {
        if (!m_h1Access.IsConnected())
            m_h1Access.Connect();
        if (const auto answer = m_h1Access.FMSRead(m_vfdTag, objectIndex))
            value = *answer;
    });
    return value;
}
