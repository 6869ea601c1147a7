// The T563Z's device model, connected to a simulated module in a plant.
#pragma once

#include "device/KWZFFDeviceModel.h"
#include "device/transfer/KWZCommunicationService.h"
#include "host/simulator/module/Plant.h"
#include "model/ff/cff/CffExtractor.h"
#include "model/services/IIdentificationService.h"
#include "tests/support/H1Bench.h"

#include <gtest/gtest.h>

// H1Bench builds the simulated plant first; the constructor then initializes the model for the
// same edition and connects the two. Tests change the module directly or the offline data set
// through Edit, run a transfer through service, and look at the traffic, the frame's calls and
// both memories.
class ConnectedModule : public testing::Test, public H1Bench
{
protected:
    using enum ETransferResult;

    explicit ConnectedModule(host::EEdition edition = host::EEdition::Plain) : H1Bench(host::MakePlant(edition))
    {
        const bool strale = edition == host::EEdition::Strale;
        cff.Parse(MakeAbsolutePath(strale ? L"CFF\\T563ZStrale.cff" : L"CFF\\T563Z.cff"));
        // The model gets a pointer to cff, so the file is parsed before this call and cff is
        // declared ahead of model, which makes it outlive the model.
        model.Initialize({.dtm = dtm, .h1Access = h1, .capabilities = &cff}, strale);
        model.InitializeResourceBlock();
        // As before every transfer; this also connects.
        EXPECT_TRUE(model.GetIdentificationService()->IsExpectedDeviceTypeConnected());
        // Drops the traffic and frame calls of connecting, so that a test counts its own.
        Forget();
    }

    ETransferResult Upload() { return service.PerformUploadFromDevice(quiet); }

    // The data set then equals the module, and nothing has happened yet.
    void TakeOverTheModule()
    {
        ASSERT_EQ(Upload(), Success);
        DataSet().ClearCommittedChanges();
        // Set by hand so that a test can see whether a transfer moves the state on or leaves it.
        dtm.dataSetState = FdtDataSetState::ValidModified;
        Forget();
    }

    void Forget()
    {
        channel->ForgetRequests();
        dtm.Forget();
    }

    CPrimitiveParameter& Parameter(EMemoryId memory, ParameterId id)
    {
        return model.GetParameters().GetMemory(memory).GetPrimitiveParameter(id);
    }
    double Online(ParameterId id) { return Parameter(EMemoryId::Online, id).GetValueWrapper().GetDouble(); }
    double Offline(ParameterId id) { return Parameter(EMemoryId::Offline, id).GetValueWrapper().GetDouble(); }
    // Changes the offline value without committing it, so CanDownload refuses until CommitEdit. It
    // returns nothing because a fatal assertion needs a void function.
    void Edit(ParameterId id, std::wstring_view text)
    {
        ASSERT_TRUE(Parameter(EMemoryId::Offline, id).SetFromEngineeringValue(text));
    }
    IParameterBufferAdministration& DataSet()
    {
        return model.GetParameters().GetMemory(EMemoryId::Offline).GetBufferAdministration();
    }

    // The percentages that the frame was given.
    std::vector<int> Progress() const
    {
        std::vector<int> percentages;
        // Takes the number that begins at the first digit of each call and ignores the text around
        // it.
        for (const std::wstring& call : dtm.Calls(L"Progress"))
            percentages.push_back(std::stoi(call.substr(call.find_first_of(L"0123456789"))));
        return percentages;
    }

    bool LastAuditEventIs(std::wstring_view text) const
    {
        // Looks at the newest event alone, so at least one must have been reported.
        return dtm.Calls(L"AuditTrailEvent").back().find(text) != std::wstring::npos;
    }

    // Runs when the module is asked for the object.
    void OnRead(uint32_t index, std::function<void()> action)
    {
        host::CObjectDictionary& objects = module.application.objects;
        // The value is read now and returned at each later request, so what the action writes to
        // the same object does not show in the answer.
        objects.OnRead(index, [action, value = objects.Read(index)] {
            action();
            return value;
        });
    }

    // Both ends are held to the size of the list, so a range that reaches past it gives fewer
    // texts or none.
    static Texts Slice(const Texts& texts, size_t first, size_t count)
    {
        return {texts.begin() + std::min(first, texts.size()), texts.begin() + std::min(first + count, texts.size())};
    }

    // The cast is not checked at run time; it relies on MakePlant supplying a CModule as the
    // bench's device.
    host::CModule& module = static_cast<host::CModule&>(*device);
    CCffExtractor cff;
    CKWZFFDeviceModel model;
    CKWZCommunicationService& service = model.GetCommunicationService();
    std::atomic<bool> quiet = false;
};

class ConnectedStraleModule : public ConnectedModule
{
protected:
    ConnectedStraleModule() : ConnectedModule(host::EEdition::Strale) {}
};
