// A method layer over the small model, with methods whose bodies the test writes.
#pragma once

#include "model/ff/FFMethodBase.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/Operations.h"
#include "tests/support/ModelFixture.h"

// Lets a test write a method's body as a function. AddMethod() wraps it in a method object, hands
// that to the environment's store and returns a reference; when the method runs, ExecuteBody()
// passes the function the method itself, whose library, local variables and working memory are
// made public for it. Environment and operations work on the memories and the device inherited
// from the model fixture.
class CScriptedMethod : public CFFMethodBase
{
public:
    using Body = std::function<void(CScriptedMethod&)>;

    CScriptedMethod(CMethodEnvironment& environment, uint32_t id, std::wstring_view name, Body body, bool workingCopy)
        : CFFMethodBase(environment, id, name, L"Title", {}, workingCopy), m_body(std::move(body))
    {
        SetShowStartScreen(false);
    }

    using CFFMethodBase::GetLibrary;
    using CFFMethodBase::GetLocalVariables;
    using CFFMethodBase::GetWorkingMemory;

private:
    std::wstring ExecuteBody(std::wstring_view, IMethod*) override
    {
        m_body(*this);
        return {};
    }

    Body m_body;
};

class MethodFixture : public ModelFixture
{
protected:
    MethodFixture()
    {
        environment.createParameters = CreateParameters;
        environment.messageDuration = {};
    }

    // Identifiers count from 500.
    CScriptedMethod& AddMethod(std::wstring_view name, CScriptedMethod::Body body, bool workingCopy = true)
    {
        const uint32_t id = m_nextId++;
        auto method = std::make_unique<CScriptedMethod>(environment, id, name, std::move(body), workingCopy);
        // Taken before the move empties the pointer; it is good for as long as the store keeps the
        // method.
        CScriptedMethod& added = *method;
        environment.GetMethodStore().AddMethod(id, std::move(method));
        return added;
    }

    CMethodEnvironment environment{dtm, parameters, device, services};
    COperations operations{environment};

private:
    uint32_t m_nextId = 500;
};
