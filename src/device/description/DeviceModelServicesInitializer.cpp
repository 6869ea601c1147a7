/*
 * Sets the expected identity from fixed product codes and revisions; the edition changes just the
 * device revision, 3 for Strale and 2 otherwise.
 */
#include "device/description/DeviceModelServicesInitializer.h"

#include "Product.h"
#include "model/ff/FFIdentificationService.h"

namespace {

constexpr uint8_t kStandardDeviceRevision = 2;
constexpr uint8_t kStraleDeviceRevision = 3;
constexpr uint8_t kDdRevision = 1;

} // namespace

void CDeviceModelServicesInitializer::Initialize()
{
    m_identification.SetExpectedIdentity(
        {kManufacturerId, kDeviceTypeCode, m_strale ? kStraleDeviceRevision : kStandardDeviceRevision, kDdRevision});
}
