// Checks that the device on the bus is the one this DTM is made for, by four parameters of its resource block.
// It is set up at start-up; the check runs on the worker.
#pragma once

#include "model/services/IIdentificationService.h"

#include <cstdint>
#include <optional>
#include <string>

class CFFH1AccessSynchron;
class ICommonServices;
class IDTMNotification;

struct FFDeviceIdentity
{
    uint32_t manufacturer = 0;
    uint16_t deviceType = 0;
    uint8_t deviceRevision = 0;
    uint8_t ddRevision = 0;

    bool operator==(const FFDeviceIdentity&) const = default;
};

class CFFIdentificationService final : public IIdentificationService
{
public:
    CFFIdentificationService(CFFH1AccessSynchron& h1Access, uint16_t resourceBlockIndex, ICommonServices& services,
                             IDTMNotification& frame)
        : m_h1Access(h1Access), m_resourceBlockIndex(resourceBlockIndex), m_services(services), m_frame(frame)
    {}

    void SetExpectedIdentity(const FFDeviceIdentity& identity) { m_expected = identity; }
    const FFDeviceIdentity& GetExpectedIdentity() const { return m_expected; }
    void SetVfdTag(std::wstring tag) { m_vfdTag = std::move(tag); }

    // Raises nothing. A read that fails is shown to the user; another identity is only logged.
    bool IsExpectedDeviceTypeConnected() override;

private:
    std::optional<FFDeviceIdentity> ReadIdentity();
    std::optional<std::wstring> ReadFFH1ResourceBlock(uint16_t objectIndex);

    CFFH1AccessSynchron& m_h1Access;
    uint16_t m_resourceBlockIndex;
    ICommonServices& m_services;
    IDTMNotification& m_frame;
    FFDeviceIdentity m_expected;
    std::wstring m_vfdTag;
};
