#include "model/ff/mib/FFMIBCache.h"

#include "base/text/Conversions.h"
#include "model/ff/FFCommand.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFParameterFactory.h"
#include "model/parameters/MemorySelection.h"

#include <algorithm>

namespace {

constexpr int32_t kFirstCommandNumber = 0x1100000;

class CTemporaryCommand
{
public:
    CTemporaryCommand(CCommandStore& store, std::shared_ptr<CCommand> command, int32_t number)
        : m_store(store), m_number(number)
    {
        store.AddCommand(std::move(command), number);
    }
    CTemporaryCommand(const CTemporaryCommand&) = delete;
    ~CTemporaryCommand() { m_store.RemoveCommand(m_number); }

private:
    CCommandStore& m_store;
    int32_t m_number;
};

void CreateParameter(CFFParameterFactory& factory, ParameterId id, std::wstring_view name, MibType type)
{
    if (const uint16_t elements = std::exchange(type.elements, 0)) {
        CreateParameter(factory, id - 1, name, type);
        factory.CreateFFValueArray(id, name, id - 1, elements);
    } else if (type.type == EValueType::EBoolean) {
        factory.CreateFmsBooleanParameter(id, name);
    } else if (type.type == EValueType::EFFTimeValue) {
        factory.CreateFFTimeValueParameter(id, name);
    } else if (type.length > 0) {
        factory.CreateStringFFVisibleParameter(id, name, type.type, type.length);
    } else if (type.maximum > 0) {
        factory.CreateNumericParameterWithRange(id, name, type.type, 0, type.maximum);
    } else {
        factory.CreateNumericParameter(id, name, type.type);
    }
}

std::wstring GetText(const CPrimitiveParameter& parameter)
{
    if (parameter.GetValueType() == EValueType::EBoolean)
        return parameter.GetEngineeringValue();
    std::wstring text = parameter.GetValueWrapper().GetValueText();
    if (parameter.GetValueType() == EValueType::EFFTimeValue)
        return text.substr(1);
    text = text.substr(0, text.find(L'\0'));
    std::ranges::replace_if(
        text, [](wchar_t character) { return character < L' '; }, L' ');
    return text;
}

} // namespace

CFFMIBCache::CFFMIBCache(ICommonServices& services, CFFCommunicationService& communication, IParameters& parameters,
                         EMemoryId memoryId)
    : m_communication(communication), m_parameters(parameters),
      m_memory(nullptr, &services, L"ManagementInformationBaseParameters", true)
{
    CFFParameterFactory factory(m_memory, &services);
    for (const MibRecord& record : GetMibRecords()) {
        // Names go into the lookup that all memories share, and those of the other records repeat.
        const bool named = record.record == EMibRecord::StackCapabilities;
        for (const MibField& field : record.fields)
            CreateParameter(factory, field.id, named ? field.name : L"", field.type);
    }
    parameters.AddMemory(m_memory, memoryId);
}

MibValues CFFMIBCache::GetRecord(EMibRecord record) const
{
    MibValues values;
    for (const MibField& field : GetMibRecord(record).fields)
        values.push_back({field.name, GetText(m_memory.GetPrimitiveParameter(field.id))});
    return values;
}

// Lends the transfer a command whose reply goes into the record's parameters.
MibValues CFFMIBCache::Receive(EMibRecord record, uint16_t index, const std::function<void(int32_t)>& transfer)
{
    const MibRecord& layout = GetMibRecord(record);
    const int32_t number = kFirstCommandNumber + layout.commandOffset;
    auto command = std::make_shared<CFFCommand>(number, kManagementVfdTag, index, ECommandAccess::Read);
    for (const MibField& field : layout.fields) {
        command->AddItem(field.id);
        m_memory.GetPrimitiveParameter(field.id).SetValueAvailable(false); // until the reply brings it
    }
    {
        const CMemorySelection selection(m_parameters, m_memory.GetMemoryId());
        const CTemporaryCommand registration(m_communication.GetCommandAssembler().GetCommandStore(), command, number);
        transfer(number);
    }

    MibValues values = GetRecord(record);
    for (size_t i = 0; i < values.size(); ++i) {
        if (!m_memory.GetPrimitiveParameter(layout.fields[i].id).IsValueAvailable())
            values[i].text.reset();
    }
    return values;
}

MibValues CFFMIBCache::ReadRecord(EMibRecord record, uint16_t index)
{
    return Receive(record, index,
                   [&](int32_t command) { m_communication.ExecuteReadCommand(CCommandIdentifier(command)); });
}

MibValues CFFMIBCache::ReadMaxTokenHoldTime(uint16_t index)
{
    const MibField& field = GetMibRecord(EMibRecord::MaxTokenHoldTime).fields.front();
    auto& array = m_memory.Get<CFFValueArray>(field.id);
    bool received = false;
    for (uint8_t subIndex = 1; subIndex <= array.GetElementCount(); ++subIndex) {
        const auto reply = CConversions::to_byte_array(m_communication.FMSReadFromMIB(index, subIndex).value_or(L""));
        std::vector<uint8_t> element = array.GetElementValue(subIndex - 1);
        std::copy_n(reply.begin(), std::min(reply.size(), element.size()), element.begin());
        array.SetElement(subIndex - 1, element, {});
        received |= !reply.empty();
    }
    return received ? GetRecord(EMibRecord::MaxTokenHoldTime) : MibValues{{field.name, {}}};
}

std::wstring CFFMIBCache::ReadObjectText(uint16_t index)
{
    return m_communication.FMSReadFromMIB(index).value_or(L"");
}

MibValues CFFMIBCache::ReadObjectDictionaryHeader()
{
    return Receive(EMibRecord::ObjectDictionaryHeader, 0, [&](int32_t command) {
        const auto answer = m_communication.FMSGetOd(kManagementVfdTag, true, false, EOdIndexKind::Index, 0);
        if (answer && *answer)
            m_communication.GetCommandAssembler().DisassembleReply(CCommandIdentifier(command), (*answer)->data);
    });
}

// The static objects open with the directory of system management; that of network management follows it.
std::wstring CFFMIBCache::ReadMmeDirectoryText()
{
    const auto first = FindNumber(ReadObjectDictionaryHeader(), L"FirstIndexSOd");
    return first ? ReadObjectText(static_cast<uint16_t>(*first + 1)) : L"";
}

std::optional<uint32_t> FindNumber(const MibValues& values, std::wstring_view name)
{
    const auto value = std::ranges::find(values, name, &MibValue::name);
    return value != values.end() && value->text ? std::optional(CConversions::to_uint32(*value->text)) : std::nullopt;
}
