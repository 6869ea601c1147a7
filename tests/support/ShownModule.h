// The module's two memories with their defaults and the service that shows them, connected and in English.
#pragma once

#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/xml/XmlLoader.h"
#include "device/DefaultValues.h"
#include "device/ResourceBlockSetup.h"
#include "device/description/ParameterInitializer.h"
#include "device/views/KWZUIService.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/VirtualMemory.h"
#include "tests/support/FakeDtm.h"

#include <gtest/gtest.h>

// Prepares everything that the user interface service needs to build its pages: texts, two filled
// memories and a DTM that counts as online. A test changes the online memory with Set() and
// Receive() or the offline one with Edit(), asks the service for a document and takes it apart
// with Parse() and List(). The service is initialized last, on members that are ready by then.
class ShownModule : public testing::Test
{
protected:
    using Texts = std::vector<std::wstring>;

    explicit ShownModule(bool strale = false)
    {
        GetLanguageSupport().SetLanguageFromFile(MakeAbsolutePath(L"NLS\\Language.xml"), L"1033", false);
        parameters.AddMemory(online, EMemoryId::Online);
        parameters.AddMemory(offline, EMemoryId::Offline);
        for (CVirtualMemory* memory : {&online, &offline}) {
            CParameterInitializer(*memory, nullptr, nullptr).Initialize();
            // The defaults are put into parameters that the initializer has just created, so the
            // order of these steps matters.
            InitializeDefaultValues(*memory, strale);
            AddActualModeEntries(*memory, strale);
        }
        offline.BeginEdit();
        dtm.state = EDtmState::Online;
        // The longest period that fits, so that no value grows too old while a test runs.
        ui.SetValueValidityPeriod(UINT32_MAX);
        // The ampersand is there on purpose: a page that put it into its XML without escaping it
        // could not be loaded.
        ui.Initialize({dtm, parameters, CKWZDataModel::Of(strale), strale, [] { return L"M&1"; },
                       [this](unsigned segment, unsigned device) {
                           // A device counts as present as soon as its address is not 0.
                           return ui.GetDWORDParameterValue(Device::Id(segment, device, Device::kAddress), true) != 0;
                       }});
    }

    // A value as read from the device, and one as entered by the user.
    void Set(ParameterId id, std::wstring_view text) { Enter(online, id, text); }
    void Set(ParameterId id, uint32_t number) { Set(id, std::to_wstring(number)); }
    void Edit(ParameterId id, std::wstring_view text) { Enter(offline, id, text); }

    void AddDevice(unsigned segment, unsigned device, uint32_t address, bool live = true)
    {
        Set(Device::Id(segment, device, Device::kAddress), address);
        // The flag turns into a number and is entered as "1" or "0".
        Set(Device::Id(segment, device, Device::kLive), live);
    }

    // Bytes that no user could enter, padded with zeros.
    void Receive(ParameterId id, std::string_view bytes)
    {
        std::vector<uint8_t> value(bytes.begin(), bytes.end());
        // Also cuts off what is longer than the parameter's value.
        value.resize(online.GetPrimitiveParameter(id).GetValueSize());
        online.SetReceivedValue(id, value);
    }

    static CXMLNode Parse(std::wstring_view text)
    {
        // The text after the check is put together only when the check fails. That matters because
        // substr() would throw for the position that find() returns when there is no "##".
        EXPECT_EQ(text.find(L"##"), text.npos) << std::wstring(text.substr(text.find(L"##"), 60));
        return GetXMLLoader().LoadFromString(text).Root();
    }

    // For each match the attributes with "|" between them, and "-" for one that is missing.
    static Texts List(const CXMLNode& node, std::wstring_view query, std::initializer_list<const wchar_t*> attributes)
    {
        Texts found;
        for (const CXMLNode& match : node.SelectAll(query))
            found.push_back(Show(match, attributes));
        return found;
    }

    static std::wstring Show(const CXMLNode& element, std::initializer_list<const wchar_t*> attributes)
    {
        std::wstring text;
        for (const wchar_t* name : attributes)
            text += L"|" + element.FindAttribute(name).value_or(L"-");
        // Drops the "|" in front of the first value. At least one attribute has to be named, as
        // substr(1) throws on an empty text.
        return text.substr(1);
    }

    CFakeDtm dtm;
    CCommonServices services;
    CParameters parameters;
    CVirtualMemory online{nullptr, &services, L"OnlineParameters", true};
    CVirtualMemory offline{nullptr, &services, L"OfflineParameters", false};
    // Declared last and so destroyed first, while the memories and the DTM that it was given still
    // exist.
    CKWZUIService ui;

private:
    static void Enter(IVirtualMemory& memory, ParameterId id, std::wstring_view text)
    {
        const InputResult result = memory.GetPrimitiveParameter(id).SetFromEngineeringValue(text);
        // Input that is turned down fails the test with the parameter's own error text, but does
        // not end it.
        EXPECT_TRUE(result.accepted) << id.value << ": " << result.errorText;
    }
};

class ShownStraleModule : public ShownModule
{
protected:
    ShownStraleModule() : ShownModule(true) {}
};
