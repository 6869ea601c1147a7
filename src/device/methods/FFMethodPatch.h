// A method whose prompts can show labels and formatted values of the working copy, which the built-in pages cannot.
// It runs on the worker.
#pragma once

#include "device/methods/CompiledMethod.h"
#include "device/methods/VariableReferences.h"

class CFFMethodPatch : public CCompiledMethod
{
protected:
    using CCompiledMethod::CCompiledMethod;

    std::wstring ExpandedText(int number, IdentifierList ids) const
    {
        std::wstring text = Text(number);
        ExpandVariableReferences(text, ids, GetWorkingMemory());
        return text;
    }
};
