// What the module's methods share: they run on a working copy, and their texts are numbered language keys. They run
// on the worker.
#pragma once

#include "model/ff/FFMethodBase.h"
#include "model/parameters/ParameterFactory.h"

class CCompiledMethod : public CFFMethodBase
{
protected:
    // The label's key is the stem and "_Label".
    CCompiledMethod(CMethodEnvironment& environment, uint32_t id, std::wstring_view name, std::wstring_view keyStem);

    // The text of the key made of the stem, "_" and the number or word.
    std::wstring Text(int number) const;
    std::wstring Text(std::wstring_view word) const;

    // The text behind a prompt's holds the menu's options, or the name of the variable that takes the entry.
    int32_t Choose(std::wstring_view prompt, int promptNumber, IdentifierList ids = {});
    void Enter(std::wstring_view prompt, int promptNumber, IdentifierList ids = {});
    int32_t Choose(int promptNumber) { return Choose(Text(promptNumber), promptNumber); }
    void Enter(int promptNumber) { Enter(Text(promptNumber), promptNumber); }

    // A variable that pages can fill or show. It starts at zero; its identifier is the tag of its input control.
    template <class Parameter>
    Parameter& AddVariable(uint32_t id, const wchar_t* name, EValueType type)
    {
        return dynamic_cast<Parameter&>(
            *CParameterFactory(GetLocalVariables(), nullptr).CreateNumericParameter(id, name, type));
    }

    // In the working copy. A parameter that is missing or of another class ends the run.
    template <class Parameter>
    Parameter& Working(ParameterId id) const
    {
        return GetWorkingMemory().Get<Parameter>(id);
    }
    void SetOctets(ParameterId id, std::span<const uint8_t> octets);

private:
    std::wstring ExecuteBody(std::wstring_view argument, IMethod* caller) final;
    virtual void RunSteps() = 0;

    std::wstring m_keyStem;
};
