/*
 * Decides whether a function can be used at the moment, and lets a function with a control open
 * it.
 */
#include "dtm/lifecycle/Function.h"

#include "dtm/lifecycle/UIManager.h"

bool CFunctionBase::IsAvailable(FdtOperationPhase phase, EDtmState state) const
{
    // NotSupported stands for a missing phase and excludes nothing.
    const bool inPhase =
        phase == FdtOperationPhase::NotSupported || phases.empty() || std::ranges::count(phases, phase);
    // The mode that rules the function out: in Online it is WithoutCommunication, in Running
    // WithCommunication. Always never matches.
    const auto excluded = IsCommunicationSetState(state) ? ECommunicationMode::WithoutCommunication
                                                         : ECommunicationMode::WithCommunication;
    return enabled && inPhase && communicationMode != excluded;
}

bool CFunctionActiveX::IsAvailable(FdtOperationPhase phase, EDtmState state) const
{
    return CFunctionBase::IsAvailable(phase, state) && !m_controls.IsControlOpen(m_progId, id);
}

void CFunctionActiveX::Execute(std::wstring_view invokeId, IDTMNotification& frame)
{
    frame.SignalFunctionFinished(invokeId, m_controls.OpenFunctionUI(id));
}
