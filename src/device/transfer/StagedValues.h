// A write sends the online value, so the data set's value is put there first. What the device does not confirm is
// taken back when this object goes: it would look like the device's own value, and never be sent again.
// For the worker.
#pragma once

#include "device/transfer/ModuleAccess.h"
#include "model/parameters/IVirtualMemory.h"

#include <map>

class CStagedValues
{
public:
    explicit CStagedValues(const CModuleAccess& module) : m_module(module) {}
    CStagedValues(const CStagedValues&) = delete;
    CStagedValues& operator=(const CStagedValues&) = delete;

    ~CStagedValues()
    {
        for (const auto& [id, before] : m_unconfirmed) {
            before.value.SetValueData(before.bytes);
            // Only the answer may have been lost, so the device need not hold the old value either.
            m_module.Online().GetPrimitiveParameter(id).SetValueAvailable(false);
        }
    }

    void Stage(std::span<const ParameterId> ids)
    {
        for (const ParameterId id : ids) {
            CValueWrapper& online = m_module.Online().GetPrimitiveParameter(id).GetValueWrapper();
            m_unconfirmed.emplace(id, Before{online, online.GetAppliedBytes()});
            online.SetValueData(m_module.Offline().GetPrimitiveParameter(id).GetValueWrapper().GetAppliedBytes());
        }
    }

    // What the device has taken is known to be its value.
    void Confirm(ParameterId id)
    {
        if (m_unconfirmed.erase(id))
            m_module.Online().GetPrimitiveParameter(id).SetValueAvailable(true);
    }

    void ConfirmAll()
    {
        while (!m_unconfirmed.empty())
            Confirm(m_unconfirmed.begin()->first);
    }

private:
    struct Before
    {
        CValueWrapper& value;
        std::vector<uint8_t> bytes;
    };

    const CModuleAccess& m_module;
    std::map<ParameterId, Before> m_unconfirmed;
};
