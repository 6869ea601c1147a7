#include "device/description/FFCommandInitializer.h"

#include "device/description/BlockTables.h"
#include "device/description/CommandTable.h"

#include <map>
#include <mutex>

namespace {

// The numbers between the resource block's last and this one are left to the commands that depend on the edition.
constexpr int32_t kFirstNumberAfterResourceBlock = 2359;

// The place of the identification records depends on the edition.
bool HasFixedPlace(ParameterId object)
{
    return object != Resource::kMeasurementIdentification && object != Resource::kFieldbusIdentification;
}

CCommandTable BuildCommands(const std::wstring& vfdTag)
{
    CCommandTable commands(vfdTag);
    for (const BlockDescriptor& block : DescribeBlocks()) {
        for (const ObjectRow& object : block.table) {
            const uint32_t relativeIndex = object.kind == EObjectKind::BlockRecord ? 0 : object.index;
            if (HasFixedPlace({block.block, object.index}))
                commands.AddObject(object, block.block, static_cast<uint16_t>(block.odIndex + relativeIndex));
        }
        if (block.block == Block::kResource)
            commands.SetNextNumber(kFirstNumberAfterResourceBlock);
    }
    return commands;
}

// A project can hold hundreds of DTMs, which all need the same 7,988 commands.
const CCommandTable& SharedCommands(const std::wstring& vfdTag)
{
    static std::mutex mutex;
    static std::map<std::wstring, CCommandTable> tables;

    const std::scoped_lock lock(mutex);
    auto found = tables.find(vfdTag);
    if (found == tables.end())
        found = tables.emplace(vfdTag, BuildCommands(vfdTag)).first;
    return found->second;
}

} // namespace

void CFFCommandInitializer::Initialize()
{
    RunTableInitializer(L"CFFCommandInitializer::Initialize",
                        [this] { SharedCommands(m_vfdTag).Register(m_assembler, m_selector); });
}
