#include "model/commands/CommunicationOptimizer.h"

#include "model/commands/CommandAssembler.h"
#include "model/commands/CommandSelector.h"

void CCommunicationOptimizer::Mark(ParameterId id)
{
    const std::scoped_lock lock(m_mutex);
    m_marked.insert(id);
}

void CCommunicationOptimizer::Unmark(ParameterId id)
{
    const std::scoped_lock lock(m_mutex);
    m_marked.erase(id);
}

void CCommunicationOptimizer::Reset()
{
    const std::scoped_lock lock(m_mutex);
    m_marked.clear();
}

// The items are visited under the lock.
template <class Visit>
void CCommunicationOptimizer::ForEachReplyItem(ParameterId id, Visit visit)
{
    const CCommandIdentifier identifier = m_selector.GetCommandIdentifierForParameter(id, ECommandAccess::Read);
    const auto command = m_assembler.GetCommandStore().GetCommand(identifier.command);
    if (!command)
        return;
    const std::scoped_lock lock(m_mutex);
    for (const CTransactionItem& item : command->RequireTransaction(identifier.transaction).GetReplyItems())
        visit(item);
}

bool CCommunicationOptimizer::NeedsRead(ParameterId id)
{
    bool needed = false;
    ForEachReplyItem(id, [&](const CTransactionItem& item) {
        // Which parameter an indexed item stands for is known only when the reply is there.
        if (item.kind == EItemKind::Indexed ||
            (item.kind == EItemKind::Value && m_marked.insert(item.parameter).second))
            needed = true;
    });
    return needed;
}

void CCommunicationOptimizer::UnmarkCommand(ParameterId id)
{
    ForEachReplyItem(id, [&](const CTransactionItem& item) {
        if (item.kind == EItemKind::Value)
            m_marked.erase(item.parameter);
    });
}
