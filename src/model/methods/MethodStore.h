// The methods of a device model by identifier. It is filled at start-up; afterwards any thread may ask.
#pragma once

#include "model/methods/IMethod.h"

#include <map>
#include <memory>

class ICommonServices;

class CMethodStore
{
public:
    explicit CMethodStore(ICommonServices& services) : m_services(services) {}

    // Also enters the method's name in the name lookup. A taken identifier is logged and passes to the new method.
    void AddMethod(uint32_t id, std::unique_ptr<IMethod> method);
    // Logs an unknown identifier and answers null.
    IMethod* GetMethod(uint32_t id) const;

private:
    ICommonServices& m_services;
    std::map<uint32_t, std::unique_ptr<IMethod>> m_methods;
};
