// An FF device model with a handful of parameters, and the simulated device that it describes.
#pragma once

#include "base/text/Conversions.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFDeviceModel.h"
#include "model/ff/FFIdentificationService.h"
#include "model/ff/FFParameterFactory.h"
#include "model/ff/FFViewService.h"
#include "model/ff/IFFDeviceDescription.h"
#include "model/ff/cff/CffExtractor.h"
#include "tests/support/H1Bench.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

// The fixture is its own device description: it hands itself to the model, and the private
// overrides below supply parameters, commands, views and identity. The bench base provides the
// device, dtm and h1 that the constructor uses. Objects and parameters share the ids 601 to 604,
// so a change of one constant moves both sides together.
class SmallDevice : public testing::Test, public H1Bench, IFFDeviceDescription
{
protected:
    // Each is also the index of its object. The flags are sub-index 2 of theirs.
    static constexpr uint32_t kRevision = 601;
    static constexpr uint32_t kLevel = 602;
    static constexpr uint32_t kFlags = 603;
    static constexpr uint32_t kBits = 604;
    // These are in no object.
    static constexpr uint32_t kMode = 1;
    static constexpr uint32_t kName = 2;
    static constexpr uint32_t kTag = 3;
    static constexpr uint32_t kArray = 4;
    static constexpr uint32_t kStamp = 5;
    static constexpr uint16_t kBlock = 600;

    // Objects and capabilities are filled before the model is initialized. A virtual call made
    // while this constructor runs ends in the overrides of this class, so a class derived from it
    // cannot change the description that way.
    SmallDevice()
    {
        // std::pair in the first entry fixes the type of the list, and the bare braces after it
        // convert to that type. As a big-endian float 41F00000 is 30, and the three bytes of kBits
        // match the 24 bits of its parameter.
        for (const auto& [index, hex] : {std::pair{510u, L"00ABCDEF"},
                                         {511u, L"0563"},
                                         {512u, L"02"},
                                         {513u, L"01"},
                                         {kRevision, L"1234"},
                                         {kLevel, L"41F00000"},
                                         {kBits, L"0FF055"}})
            Define(index, hex);
        // The parameter is sixteen bits wide and takes the two bytes of the second element; the FF
        // in the first would show that a wrong sub-index was used.
        objects.DefineRecord(kFlags, {{0xFF}, {0x80, 0x40}});

        // With the resource block at 500, the objects 510 to 513 are its members 10 to 13.
        cff.ParseText(L"[SM VFD 2]\nVFD_TAG=APP\n[VFD 2 Resource Block]\nBlock_Index=500");
        model.InitializeModel({.dtm = dtm, .h1Access = h1, .capabilities = &cff}, *this);
    }

    void Define(uint32_t index, std::wstring_view hex) { objects.Define(index, CConversions::to_byte_array(hex)); }
    // For a second model of the same device.
    IFFDeviceDescription& Description() { return *this; }
    CFFCommunicationService& Communication() { return *model.GetFFCommunication(); }
    CPrimitiveParameter& Parameter(ParameterId id, EMemoryId memory = EMemoryId::Online)
    {
        return model.GetParameters().GetMemory(memory).GetPrimitiveParameter(id);
    }
    double Number(ParameterId id) { return Parameter(id).GetValueWrapper().GetDouble(); }

    // Can be bound here because the base with its device is constructed before the members.
    host::CObjectDictionary& objects = device->application.objects;
    LogCapture log;
    // Declared before the model, which receives its address, and therefore destroyed after it.
    CCffExtractor cff;
    CFFDeviceModel model;

private:
    void InitializeParameters(IVirtualMemory& memory, ICommonServices* services, IOperations*) override
    {
        using enum EValueType;
        CFFParameterFactory factory(memory, services);
        factory.CreateNumericParameter(kRevision, L"REVISION", EUInt16)->SetLabel(L"Revision");
        factory.CreateNumericParameter(kLevel, L"LEVEL", EFloat)->SetLabel(L"Level");
        factory.CreateBitEnumParameter(kFlags, L"FLAGS", EBitEnum16)->SetLabel(L"Flags");
        factory.CreateStringFFVisibleParameter(kBits, L"BITS", EBitString, 24);
        CEnumParameter* mode = factory.CreateEnumParameter(kMode, L"MODE", EEnum8);
        // Value 2 is left out, so the possible values have a gap.
        mode->AddPossibleValue(1, L"one", {});
        mode->AddPossibleValue(3, L"three", {});
        factory.CreateStringFFVisibleParameter(kName, L"NAME", EAscii, 8);
        factory.CreateStringFFVisibleParameter(kTag, L"TAG", EFFVisible, 32);
        factory.CreateFFValueArray(kArray, L"ARRAY", kRevision, 2);
        factory.CreateFFTimeValueParameter(kStamp, L"STAMP");
    }

    void InitializeCommands(CCommandAssembler& assembler, CCommandSelector& selector, const std::wstring& tag) override
    {
        int32_t number = 0;
        // The numbers run from 1 to 8, a read and a write command per parameter: kFlags is third
        // and gets 5 and 6. It is addressed by sub-index 2, the others by 0. Parameters that are
        // in no object get no command.
        for (const uint32_t id : {kRevision, kLevel, kFlags, kBits}) {
            for (const ECommandAccess access : {ECommandAccess::Read, ECommandAccess::Write}) {
                const auto command = std::make_shared<CFFCommand>(++number, tag, id, access, id == kFlags ? 2 : 0);
                command->AddItem(id);
                assembler.AddCommand(command, number);
                selector.AddCommandForParameter(id, CCommandIdentifier(number), access);
            }
        }
    }

    // View 1 is the object 700, view 2 the objects 701 and 702, view 3 the object 703.
    void InitializeViews(CFFViewService& views, const std::wstring& tag) override
    {
        views.AddVFD(tag);
        views.AddBlock(tag, kBlock, 700);
        uint16_t view = 0;
        // View 2 names kRevision twice with kLevel in between, so one parameter has two places in
        // the same view. The counter is raised before use, which makes the first view number 1.
        for (const auto& members : {std::vector{kRevision}, {kRevision, kLevel, kRevision, kFlags}, {kRevision}}) {
            ++view;
            views.AddView(tag, kBlock, view, L"view_" + std::to_wstring(view));
            for (const uint32_t id : members)
                views.AddViewParameter(tag, kBlock, view, id);
        }
    }

    void InitializeIdentity(CFFIdentificationService& service) override
    {
        // Equal to what the constructor puts into the objects 510 to 513; change both together.
        service.SetExpectedIdentity({0xABCDEF, 0x563, 2, 1});
    }

    void InitializeMethods(CMethodEnvironment&) override {}
    void InitializeTransferLists(CUploadService&, CDownloadService&) override {}
    void InitializeMenus(IMenuBuilder&) override {}
};
