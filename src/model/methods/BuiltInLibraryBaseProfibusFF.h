// The built-ins that PROFIBUS and FF device descriptions add: menus, and sending the working copy's values. They run
// on the thread of the method.
#pragma once

#include "model/methods/BuiltInLibraryBase.h"

// What becomes of the working copy's changes when the body ends normally.
enum class EExitAction
{
    None = 0,
    SaveValues = 1,
    SendAllValues = 2,
};

class CBuiltInLibraryBaseProfibusFF : public CBuiltInLibraryBase
{
public:
    using CBuiltInLibraryBase::CBuiltInLibraryBase;

    // Options are separated by ";". Returns the chosen one's number from 1, or 0 when the answer names none.
    int32_t SelectFromMenu(std::wstring_view message, IdentifierList ids, std::wstring_view options);

    // Write values of the working copy to the device, as rounded by their display text; without a working copy they
    // do nothing. The model keeps its own values. A failure throws CBuiltInAbortException; a refusal by the device
    // has been shown to the user and does not.
    void SendValue(ParameterId id);
    // Those that the body has changed and that differ from the model's, in ascending order.
    void SendAllValues();

    void SetExitAction(EExitAction action) { m_exitAction = action; }
    void OnMethodFinished() override;

private:
    void WriteWorkingValue(ParameterId id);
    void SaveValues();

    EExitAction m_exitAction = EExitAction::None;
};
