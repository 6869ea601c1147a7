// The base of the methods of an FF device description: a method with the FF built-ins. IMethod.h tells the threads.
#pragma once

#include "model/ff/FFBuiltInLibrary.h"
#include "model/methods/MethodBase.h"

class CFFMethodBase : public CMethodBase
{
protected:
    CFFMethodBase(CMethodEnvironment& environment, uint32_t id, std::wstring_view name, std::wstring_view labelKey,
                  std::wstring_view helpKey, bool useWorkingCopy)
        : CMethodBase(environment, id, name, labelKey, helpKey, useWorkingCopy), m_ffLibrary(labelKey, environment)
    {
        SetBuiltInLibrary(m_ffLibrary);
    }

    CFFBuiltInLibrary& GetLibrary() { return m_ffLibrary; }

private:
    CFFBuiltInLibrary m_ffLibrary;
};
