// A memory with its factory. No language is loaded, so a text key shows as "##KEY".
#pragma once

#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/ParameterFactory.h"
#include "model/parameters/VirtualMemory.h"

#include <gtest/gtest.h>

class MemoryFixture : public testing::Test
{
protected:
    ~MemoryFixture() override { GetLanguageSupport().Clear(); }

    // What the parameter shows after the input or, behind "!", why it refused; a refusal must leave the bytes alone.
    static std::wstring Enter(CPrimitiveParameter& parameter, std::wstring_view text)
    {
        const std::wstring before = Stored(parameter);
        const InputResult result = parameter.SetFromEngineeringValue(text);
        if (result)
            return parameter.GetEngineeringValue();
        EXPECT_EQ(Stored(parameter), before);
        return L"!" + result.errorText;
    }

    static std::wstring Stored(const CPrimitiveParameter& parameter)
    {
        return CConversions::to_hex_string(parameter.GetValueWrapper().GetCurrentBytes());
    }

    std::wstring Receive(CPrimitiveParameter& parameter, std::wstring_view hex)
    {
        memory.SetReceivedValue(parameter.GetIdentifier(), CConversions::to_byte_array(hex));
        return parameter.GetEngineeringValue();
    }

    template <class Parameter, class... Arguments>
    Parameter& Add(Arguments... arguments)
    {
        return *factory.Add<Parameter>(++lastId, L"NAME", arguments...);
    }

    CNumericParameter& Number(EValueType type) { return *factory.CreateNumericParameter(++lastId, L"NAME", type); }

    CCommonServices services;
    CVirtualMemory memory{nullptr, &services, L"Memory", true};
    CParameterFactory factory{memory, &services};
    uint32_t lastId = 0;
};
