// The optimizer for command-based communication. Any thread may call it.
#pragma once

#include "model/commands/ICommunicationOptimizer.h"

#include <mutex>
#include <set>

class CCommandAssembler;
class CCommandSelector;

class CCommunicationOptimizer : public ICommunicationOptimizer
{
public:
    CCommunicationOptimizer(CCommandSelector& selector, CCommandAssembler& assembler)
        : m_selector(selector), m_assembler(assembler)
    {}

    void Mark(ParameterId id) override;
    void Unmark(ParameterId id) override;
    void Reset() override;
    bool NeedsRead(ParameterId id) override;
    void UnmarkCommand(ParameterId id) override;

private:
    template <class Visit>
    void ForEachReplyItem(ParameterId id, Visit visit);

    CCommandSelector& m_selector;
    CCommandAssembler& m_assembler;
    std::mutex m_mutex;
    std::set<ParameterId> m_marked;
};
