// An array of equally sized elements whose type is that of another parameter. It reads as one row of
// hexadecimal digits and is entered as "count;index:hex;index:hex;". Any thread.
#pragma once

#include "model/parameters/PrimitiveParameter.h"

class CFFValueArrayValueWrapper final : public CValueWrapper
{
public:
    CFFValueArrayValueWrapper(IVirtualMemory& memory, ParameterId id, uint32_t elementSize, uint32_t elementCount);

    uint32_t GetElementSize() const { return m_elementSize; }
    std::wstring GetValueText() const override;

    // Both work on the current value; the change is not reported.
    std::vector<uint8_t> GetElementData(uint32_t index) const;
    void SetElementData(uint32_t index, std::span<const uint8_t> bytes);

private:
    uint32_t m_elementSize;
};

class CFFValueArray final : public CPrimitiveParameter
{
public:
    // Throws a CBaseException unless the memory already holds the element parameter.
    CFFValueArray(IVirtualMemory& memory, CSharedText name, ParameterId id, ParameterId elementId,
                  uint32_t elementCount);

    using CPrimitiveParameter::GetValueWrapper;
    CFFValueArrayValueWrapper& GetValueWrapper() override { return m_value; }

    ParameterId GetElementParameterId() const { return m_elementId; }
    uint32_t GetElementCount() const { return static_cast<uint32_t>(m_descriptions.size()); }
    uint32_t GetElementSize() const { return m_value.GetElementSize(); }

    // These throw the text of "INVALID_INDEX" for an index beyond the count.
    std::vector<uint8_t> GetElementValue(uint32_t index) const;
    std::wstring GetElementDescription(uint32_t index) const;
    void SetElement(uint32_t index, std::span<const uint8_t> bytes, std::wstring description);

    std::span<uint8_t> GetOwnValueData() override { return {}; }
    void SetTransmittedData(std::span<const uint8_t> bytes) override { m_value.SetValueData(bytes); }
    InputResult SetFromEngineeringValue(std::wstring_view text) override;

private:
    void CheckIndex(uint32_t index) const;

    CFFValueArrayValueWrapper m_value;
    ParameterId m_elementId;
    std::vector<std::wstring> m_descriptions;
};
