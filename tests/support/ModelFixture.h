// A small device model without a DTM around it: two memories, a device that answers from a table, and a few parameters.
// No language is loaded, so a text key shows as "##KEY" unless the test gives it a text.
#pragma once

#include "base/language/LanguageSupport.h"
#include "base/xml/XmlLoader.h"
#include "model/commands/CommunicationOptimizer.h"
#include "model/commands/CommunicationService.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/ParameterFactory.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/VirtualMemory.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

using Texts = std::vector<std::wstring>;

// A read command has the number of the identifier that it is registered under, a write command 1000 more.
class CTableDevice : public CCommunicationService
{
public:
    // Keeps the two kinds apart as long as identifiers stay below 1000: parameter 2 is read by
    // command 2 and written by command 1002.
    static constexpr int32_t kWrite = 1000;

    CTableDevice(IParameters& parameters, IDtmContext& dtm, ICommonServices& services)
        : CCommunicationService(parameters, dtm, services)
    {
        SetCommandAssembler(std::make_unique<CCommandAssembler>(
            std::make_unique<CCommandDataAssembler>(parameters),
            std::make_unique<CCommandDataDisassembler>(parameters, *this), services));
        // The optimizer is built on the assembler, so the assembler has to be set first.
        SetCommunicationOptimizer(
            std::make_unique<CCommunicationOptimizer>(GetCommandSelector(), GetCommandAssembler()));
    }

    // Registers two commands of one transaction each: the items are the reply of the read command
    // and the request of the write command.
    void AddCommands(ParameterId key, const std::vector<CTransactionItem>& items)
    {
        for (const ECommandAccess access : {ECommandAccess::Read, ECommandAccess::Write}) {
            const bool read = access == ECommandAccess::Read;
            const int32_t number = static_cast<int32_t>(key) + (read ? 0 : kWrite);
            auto command = std::make_shared<CCommand>(std::to_wstring(number));
            CTransaction& transaction = command->AddTransaction();
            for (const CTransactionItem& item : items)
                read ? transaction.AddReplyItem(item) : transaction.AddRequestItem(item);
            GetCommandAssembler().AddCommand(command, number);
            GetCommandSelector().AddCommandForParameter(key, CCommandIdentifier(number), access);
        }
    }

    // By the identifier that the commands are registered under.
    std::map<uint32_t, std::wstring> replies;
    // Both hold the plain identifier for reads and writes alike, since a write takes the 1000 off
    // before it looks: a 2 in here concerns "R2" as well as "W2".
    std::set<uint32_t> refuses, fails;
    // "R7" and "W7=00FF".
    Texts traffic;
    // Runs after the request is recorded but before its outcome is decided, so it can still change
    // the refusals, the failures and the reply of the very same transfer.
    std::function<void()> onTransfer;

    void SetLibraryInterfaces(CBaseLibraryInterfaces&) override {}

    bool ExecuteReadCommand(CCommandIdentifier id) override
    {
        const auto command = GetCommandAssembler().GetCommandStore().GetCommand(id.command);
        // Comes before the transfer, so any request that these actions cause stands ahead of this
        // one in the traffic.
        ExecutePossiblePreReadActions(*command);
        return Transfer(id.command, L"R" + std::to_wstring(id.command), [&] {
            // A command without an entry gets an empty one by this lookup, and the empty text is
            // then taken apart as its reply.
            GetCommandAssembler().DisassembleReply(id, replies[id.command]);
            ExecutePostReadActions(*command);
        });
    }

    bool ExecuteWriteCommand(CCommandIdentifier id) override
    {
        const auto command = GetCommandAssembler().GetCommandStore().GetCommand(id.command);
        // Command 1002 gives key 2, so the traffic shows "W2=" and the data.
        const uint32_t key = id.command - kWrite;
        // Has to come before the request is assembled, so that values these actions change are
        // sent along.
        ExecutePreWriteActions(*command);
        return Transfer(key, L"W" + std::to_wstring(key) + L"=" + GetCommandAssembler().AssembleRequest(id),
                        [&] { ExecutePostWriteActions(*command); });
    }

private:
    bool Transfer(uint32_t key, const std::wstring& request, const std::function<void()>& confirmed)
    {
        SetIsCommunicating(true);
        traffic.push_back(request);
        if (onTransfer)
            onTransfer();
        if (fails.contains(key))
            SignalSyncronizerCommunicationError(CBaseException(L"no answer"));
        // A refusal skips this step: no reply reaches the memory, no action that follows a
        // transfer runs, and the caller gets false.
        if (!refuses.contains(key))
            confirmed();
        SetIsCommunicating(false);
        return !refuses.contains(key);
    }
};

class ModelFixture : public testing::Test
{
protected:
    // 16 bits; a float shown with two decimals, 0 to 40 V; an enumeration of 0 and 1; 16 flags; four characters.
    static constexpr ParameterId kCount = 1, kVoltage = 2, kMode = 3, kFlags = 4, kTag = 5;
    // Neither a parameter nor a command is created under this one.
    static constexpr ParameterId kUnknown = 99;

    ModelFixture()
    {
        parameters.AddMemory(offline, EMemoryId::Offline);
        parameters.AddMemory(online, EMemoryId::Online);
        parameters.SelectMemory(EMemoryId::Online);
        for (IVirtualMemory* memory : {&offline, &online}) {
            CreateParameters(*memory);
            // Added here and not in CreateParameters(), so a memory that is filled by that
            // function alone does not get this range.
            memory->Get<CNumericParameter>(kVoltage).AddRange(0, 40);
        }
        // Only the offline memory is opened for editing.
        offline.BeginEdit();
        // Each parameter gets a pair of commands of its own with itself as the single item: the
        // count, for one, has commands 1 and 1001.
        for (const ParameterId id : {kCount, kVoltage, kMode, kFlags, kTag})
            device.AddCommands(id, {{id}});
    }
    // The language texts are shared by the whole process. Without this, a text that one test sets
    // would show up in the next one in place of "##KEY".
    ~ModelFixture() override { GetLanguageSupport().Clear(); }

    // Static, so that it can also be handed on as a plain function, as the method fixture does
    // with its environment.
    static void CreateParameters(IVirtualMemory& memory)
    {
        CParameterFactory factory(memory, nullptr);
        factory.CreateNumericParameter(kCount, L"COUNT", EValueType::EUInt16)->SetLabel(L"Count");
        CNumericParameter& voltage = *factory.CreateNumericParameter(kVoltage, L"VOLTAGE", EValueType::EFloat);
        voltage.SetLabel(L"Voltage");
        voltage.SetUnit(L"V");
        CEnumParameter& mode = *factory.CreateEnumParameter(kMode, L"MODE", EValueType::EEnum8);
        mode.SetLabel(L"Mode");
        mode.AddPossibleValue(0, L"Off", {});
        mode.AddPossibleValue(1, L"On", {});
        CBitEnumParameter& flags = *factory.CreateBitEnumParameter(kFlags, L"FLAGS", EValueType::EBitEnum16);
        flags.SetLabel(L"Flags");
        // Just two of the 16 flags are given texts, which leaves others that a test can use as
        // flags without a name.
        flags.AddPossibleValue(2, L"Two", L"TwoHelp");
        flags.AddPossibleValue(8, L"Eight", {});
        factory.CreateStringParameter(kTag, L"TAG", EValueType::EAscii, 4)->SetLabel(L"Tag");
    }

    static void Set(IVirtualMemory& memory, ParameterId id, std::wstring_view text)
    {
        // A failed assertion leaves only this function. The test is marked as failed but runs on
        // after the call.
        ASSERT_TRUE(memory.GetPrimitiveParameter(id).SetFromEngineeringValue(text));
    }
    static std::wstring Get(const IVirtualMemory& memory, ParameterId id)
    {
        return memory.GetPrimitiveParameter(id).GetEngineeringValue();
    }

    // The values of all that the query selects.
    static Texts Select(std::wstring_view document, std::wstring_view query)
    {
        Texts values;
        for (const CXMLNode& node : GetXMLLoader().LoadFromString(document).SelectAll(query))
            values.push_back(node.Text());
        return values;
    }

    // Each selected element on a line, as "Name a=1 b=2 (Child c=3)", whatever white space and quotes the text has.
    static Texts Outline(std::wstring_view document, std::wstring_view query)
    {
        Texts lines;
        for (const CXMLNode& element : GetXMLLoader().LoadFromString(document).SelectAll(query))
            lines.push_back(Outline(element));
        return lines;
    }
    // Goes down the tree, attributes first and then each child in its own parentheses: an element
    // A with x set to 1 and an empty child B becomes "A x=1 (B)".
    static std::wstring Outline(const CXMLNode& element)
    {
        std::wstring line = element.Name();
        for (const CXMLNode& attribute : element.Attributes())
            line += L" " + attribute.Name() + L"=" + attribute.Text();
        for (const CXMLNode& child : element.Children())
            line += L" (" + Outline(child) + L")";
        return line;
    }

    // Stands first so that it is made before the other members and destroyed after them, and
    // thereby catches what they log at both ends.
    LogCapture log;
    CFakeDtm dtm;
    CCommonServices services;
    CParameters parameters;
    CVirtualMemory offline{nullptr, &services, L"OfflineParameters", false};
    CVirtualMemory online{nullptr, &services, L"OnlineParameters", true};
    // Refers to the parameters, the DTM and the services, so it has to stay below them.
    CTableDevice device{parameters, dtm, services};
};
